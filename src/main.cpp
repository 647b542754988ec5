// SPDX-License-Identifier: MIT
#include "appInfo.h"
#include "platform/display.h"
#include "windows/frmMDI.h"

#include <QApplication>
#include <QCommandLineParser>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// Exit status for an argument the program does not take, as getopt tools do.
constexpr int usageError = 2;

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Scale Modeling Calculator"));
    // Not addHelpOption(): its --help-all would need process(), which exits
    // with status 1 on a bad argument.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addVersionOption();
}

// What --help or --version prints; nothing when neither is given.
std::optional<QString> textAnswer(const QCommandLineParser& parser, const QString& program)
{
    // Without an application object yet, Qt writes a placeholder for the
    // program's name.
    if (parser.isSet(QStringLiteral("help")))
        return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    if (parser.isSet(QStringLiteral("version")))
        return QStringLiteral("pelvaro %1\n").arg(QCoreApplication::applicationVersion());
    return std::nullopt;
}

int answer(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return EXIT_SUCCESS;
}

int refuse(const QString& why)
{
    const QByteArray line = QStringLiteral("pelvaro: %1 Try 'pelvaro --help'.\n").arg(why).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    return usageError;
}

} // namespace

int main(int argc, char* argv[])
{
    // One id for the desktop entry and the windows: Qt takes X11's WM_CLASS
    // from the application name and the Wayland app id from the desktop file
    // name. Window titles do not show it.
    QApplication::setApplicationName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PELVARO_VERSION));

    // A plain --help or --version is answered before Qt looks for a display,
    // so it works where none is reachable. Anything else (Qt's own options
    // among it) waits for the full parse below.
    {
        QStringList raw;
        for (int i = 0; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser early;
        describeOptions(early);
        if (early.parse(raw) && early.positionalArguments().isEmpty())
            if (const auto text = textAnswer(early, raw.value(0)))
                return answer(*text);
    }

    // Reading the font configuration is the longest single step of a start;
    // it goes on beside the connection to the display, which mostly waits
    // on the X server, and is done before the first font is asked for.
    pelvaro::platform::catchMissingDisplay(argc, argv);
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();

    // Qt has taken out its own options (-platform, -style, ...) by now.
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(QApplication::arguments()))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    if (const auto text = textAnswer(parser, QApplication::arguments().value(0)))
        return answer(*text);
    pelvaro::platform::exitIfNoDisplay();

    // On X11 the platform, its theme, the input method and the style are
    // loaded by now, and nothing else the program shows needs a plugin: every
    // picture is a compiled-in PNG that Qt reads itself. Without this, the
    // first picture Qt reads (its own menu-bar icon) loads every image-format
    // plugin installed to ask each whether it reads PNG. Other platforms
    // (Wayland) load their shell and decorations with the first window.
    if (QGuiApplication::platformName() == u"xcb") {
        QApplication::style();
        QCoreApplication::setLibraryPaths({});
    }

    pelvaro::frmMDI frame;
    frame.show();
    return QApplication::exec();
}
