// SPDX-License-Identifier: MIT
#include "commandLine.h"

#include "calc/scaleRule.h"
#include "windows/scaleRuleFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSaveFile>
#include <QLocale>
#include <QStringList>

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
    parser.addOption({QStringLiteral("scale-rule"),
                      QStringLiteral("Writes a scale rule for 1/N to a PDF file."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("output"), QStringLiteral("The PDF file that --scale-rule writes."), QStringLiteral("file")});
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

// The rule's page as a PDF, on the offscreen platform: no display is needed.
int writeRule(int argc, char* argv[], const QString& scale, const QString& output)
{
    const QLocale locale = QLocale::system();
    const pelvaro::calc::NumberFormat format {locale.decimalPoint().toStdString(), locale.zeroDigit().toUcs4().value(0, U'0')};
    const std::optional<double> n = pelvaro::calc::ruleScaleOfBox(scale.toStdString(), format);
    if (!n)
        return refuse(QStringLiteral("'%1' is not a scale above 0.").arg(scale));
    const auto cannotWrite = [&output](const QString& why) {
        std::fputs(qPrintable(QStringLiteral("pelvaro: cannot write '%1': %2\n").arg(output, why)), stderr);
        return EXIT_FAILURE;
    };
    // A temporary file beside the target, renamed only once all is written;
    // opened before Qt starts, so that a file it cannot write is the one
    // line said.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(file.errorString());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString why;
    if (!pelvaro::writeScaleRule(&file, *n, format, locale, &why))
        return cannotWrite(why);
    return EXIT_SUCCESS;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[])
{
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
    const bool rule = parser.isSet(QStringLiteral("scale-rule"));
    if (rule != parser.isSet(QStringLiteral("output")))
        return refuse(QStringLiteral("--scale-rule and --output go together."));
    if (rule)
        return writeRule(argc, argv, parser.value(QStringLiteral("scale-rule")), parser.value(QStringLiteral("output")));
    return std::nullopt;
}
