// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

// Qt ends with a fatal message, and so abort(), when no platform plugin
// starts. The handler below catches that message and says in one line why
// no display opened instead; the arguments have been checked by then.

namespace pelvaro::platform {
namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};

QtMessageHandler previous = nullptr;
// Qt's notes on each platform that failed, held back while Qt may still find
// another one: if none starts, the program's own line replaces them.
QList<HeldMessage> held;
bool xcbFailed = false;
QString xcbDisplay;
QString failedPlugin;
bool pluginMissing = false;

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
        sayAndExit(why());
    if (previous)
        previous(type, context, text);
}

} // namespace

void catchMissingDisplay()
{
    previous = qInstallMessageHandler(handle);
}

void displayOpened()
{
    // A platform started after all: Qt's notes on those that did not are
    // worth showing, and nothing more is held back from now on.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::as_const(held))
        if (previous)
            previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
}

} // namespace pelvaro::platform
