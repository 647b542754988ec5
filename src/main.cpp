// SPDX-License-Identifier: MIT
#include "appInfo.h"
#include "platform/platform.h"
#include "windows/frmMDI.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// Exit status for an argument the program does not take, as getopt tools do.
constexpr int usageError = 2;

// The options QApplication takes out of the command line for itself: known
// here so that one parse, before any display is opened, can tell them from
// a wrong argument. An empty value name is a switch.
struct QtOption {
    const char* name;
    const char* valueName;
    const char* description;
};
constexpr QtOption qtOptions[] {
    {"platform", "name", "Qt's platform plugin (xcb, wayland, offscreen, ...)."},
    {"platformtheme", "name", "Qt's platform theme."},
    {"plugin", "name", "An additional Qt plugin to load."},
    {"display", "name", "The X display to open (X11)."},
    {"style", "name", "The widget style (Fusion, Windows, ...)."},
    {"stylesheet", "file", "A Qt style sheet for the windows."},
    {"qwindowgeometry", "geometry", "The frame's geometry, as X11's -geometry."},
    {"geometry", "geometry", "The frame's geometry (X11)."},
    {"qwindowtitle", "title", "The frame's title."},
    {"qwindowicon", "file", "The frame's icon."},
    {"reverse", "", "Lays the windows out from right to left."},
    {"session", "id", "Restores a session (unused)."},
    {"name", "name", "The application name for the window manager (X11)."},
    {"nograb", "", "Never grabs the mouse or keyboard (X11)."},
    {"dograb", "", "Grabs as usual, even under a debugger (X11)."},
    {"visual", "name", "The X visual to use (X11)."},
    {"widgetcount", "", "Prints the number of widgets left at exit."},
};

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Scale Modeling Calculator\n\nQt's own options are taken too."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all would need process(), which exits
    // with status 1 on a bad argument.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addVersionOption();
    for (const QtOption& option : qtOptions)
        parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description), QString::fromLatin1(option.valueName)});
}

int refuse(const QString& why)
{
    std::fputs(qPrintable(QStringLiteral("pelvaro: %1 Try 'pelvaro --help'.\n").arg(why)), stderr);
    return usageError;
}

int answer(const QString& text)
{
    std::fputs(qPrintable(text), stdout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    // Screen readers announce the application name, and X11's WM_CLASS is
    // made of it too (the desktop entry's StartupWMClass names it); the
    // Wayland app id is the desktop file name, the entry's own id.
    QApplication::setApplicationName(QStringLiteral("Pelvaro"));
    QApplication::setDesktopFileName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PELVARO_VERSION));

    // Read before Qt looks for a display, so that --help, --version and a
    // wrong argument are answered where none is reachable.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    // Without an application object yet, Qt writes a placeholder for the
    // program's name.
    if (parser.isSet(QStringLiteral("help")))
        return answer(parser.helpText().replace(QStringLiteral("<executable_name>"), arguments.value(0)));
    if (parser.isSet(QStringLiteral("version")))
        return answer(QStringLiteral("pelvaro %1\n").arg(QCoreApplication::applicationVersion()));

    pelvaro::platform::FontConfiguration fonts;
    QApplication app(argc, argv);
    fonts.finish();

    pelvaro::frmMDI frame;
    pelvaro::platform::holdPluginsUntilPainted(&frame);
    frame.show();
    return QApplication::exec();
}
