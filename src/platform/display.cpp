// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <sys/auxv.h>
#include <unistd.h>

// Qt ends with a fatal message, and so abort(), when no platform plugin
// starts. The handler below catches that message. The arguments are not
// checked yet at that point, and only Qt knows which of them are its own, so
// the program runs itself once more on Qt's "offscreen" platform, which needs
// no display, handing on why the display did not open: that run checks the
// arguments as usual (status 2 for a bad one) and then gives the one line.

namespace pelvaro::platform {
namespace {

constexpr char handOver[] = "PELVARO_NO_DISPLAY";

struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};

QtMessageHandler previous = nullptr;
int* mainArgc = nullptr;
char** mainArgv = nullptr;
// Qt's notes on each platform that failed, held back while Qt may still find
// another one: if none starts, the program's own line replaces them.
QList<HeldMessage> held;
bool xcbFailed = false;
QString xcbDisplay;
QString failedPlugin;
bool pluginMissing = false;
// Set in the second run: why the first found no display.
QByteArray noDisplay;

[[noreturn]] void sayAndExit(const QByteArray& why)
{
    std::fprintf(stderr, "pelvaro: cannot open a display: %s\n", why.constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

QByteArray why()
{
    if (xcbFailed)
        return xcbDisplay.isEmpty() ? QByteArray("DISPLAY is not set")
                                    : "cannot connect to " + xcbDisplay.toLocal8Bit();
    if (!failedPlugin.isEmpty())
        return (pluginMissing ? QStringLiteral("there is no Qt platform \"%1\"")
                              : QStringLiteral("the Qt platform \"%1\" did not start"))
            .arg(failedPlugin)
            .toLocal8Bit();
    return "no Qt platform started";
}

// The name between the first pair of double quotes.
QString quoted(const QString& text)
{
    const qsizetype from = text.indexOf(u'"') + 1;
    const qsizetype to = from > 0 ? text.indexOf(u'"', from) : -1;
    return to > from ? text.mid(from, to - from) : QString();
}

[[noreturn]] void runAgainWithoutDisplay()
{
    const QByteArray reason = why();
    if (!noDisplay.isEmpty() || mainArgv == nullptr)
        sayAndExit(noDisplay.isEmpty() ? reason : noDisplay);
    ::setenv(handOver, reason.constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // What Qt left of the arguments: the platform's own (-platform,
    // -display, ...) are gone, the rest it takes in the second run too.
    std::vector<char*> args(mainArgv, mainArgv + *mainArgc);
    args.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", args.data());
    // No /proc (a bare chroot, say): the path this program was started by.
    if (const auto* path = reinterpret_cast<const char*>(::getauxval(AT_EXECFN)))
        ::execv(path, args.data());
    sayAndExit(reason);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "qt.qpa.xcb" && text.startsWith(u"could not connect to display")) {
        xcbFailed = true;
        xcbDisplay = text.mid(qsizetype(sizeof "could not connect to display") - 1).trimmed();
        held.append({type, context.category, text});
        return;
    }
    if (category == "qt.qpa.plugin" && text.contains(u"the Qt platform plugin")) {
        failedPlugin = quoted(text);
        pluginMissing = text.startsWith(u"Could not find");
        held.append({type, context.category, text});
        return;
    }
    if (type == QtFatalMsg && text.contains(u"no Qt platform plugin could be initialized"))
        runAgainWithoutDisplay();
    // The second run only checks the arguments; what Qt says of its stand-in
    // platform (a missing runtime directory, say) is not the user's concern.
    if (!noDisplay.isEmpty() && type != QtFatalMsg)
        return;
    if (previous)
        previous(type, context, text);
}

} // namespace

void catchMissingDisplay(int& argc, char** argv)
{
    mainArgc = &argc;
    mainArgv = argv;
    noDisplay = qgetenv(handOver);
    if (!noDisplay.isEmpty())
        ::unsetenv(handOver);
    previous = qInstallMessageHandler(handle);
}

void exitIfNoDisplay()
{
    if (!noDisplay.isEmpty())
        sayAndExit(noDisplay);
    // A platform started after all: Qt's notes on those that did not are
    // worth showing, and nothing more is held back from now on.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::as_const(held))
        if (previous)
            previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
}

} // namespace pelvaro::platform
