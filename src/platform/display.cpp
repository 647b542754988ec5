// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include "platform.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pelvaro::platform {
namespace {

// Works out which platform Qt will try first, tests an X11 display itself, then stands in as Qt's
// message handler while the application is constructed. The file-level variables link the two
// public calls: exitWithoutDisplay() fills in the platform name and the earlier handler, hold()
// collects messages or ends the process, and displayOpened() replays what was collected. They must
// therefore bracket the QApplication constructor, in that order.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
// What Qt says while its platform starts, held back: if none starts, the
// program's own line replaces it.
QList<HeldMessage> held;
// Kept here for hold(), whose signature Qt fixes and which cannot be passed it.
QString starting;

[[noreturn]] void sayAndExit(const QByteArray& why)
{
    std::fprintf(stderr, "pelvaro: cannot open a display: %s\n", why.constData());
    std::fflush(stderr);
    // Runs no destructors or exit handlers, since hold() can get here with the QApplication half
    // built; hence the explicit flush above.
    std::_Exit(EXIT_FAILURE);
}

// The value of Qt's option `name` (-name or --name), last one first.
QByteArray option(int argc, char* argv[], const char* name)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        // Skips one of two leading dashes, so "--platform" and "-platform" compare alike.
        const char* arg = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            value = argv[++i];
    }
    return value;
}

// The platform Qt tries first: the one asked for, else Wayland in a Wayland
// session, else X11.
QString firstPlatform(int argc, char* argv[])
{
    QByteArray asked = option(argc, argv, "platform");
    if (asked.isEmpty())
        asked = qgetenv("QT_QPA_PLATFORM");
    if (asked.isEmpty())
        return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland"
            ? QStringLiteral("wayland")
            : QStringLiteral("xcb");
    // "XCB:a;wayland" is cut to "XCB:a", then "XCB", and becomes "xcb", the form
    // exitWithoutDisplay() compares with.
    return QString::fromLocal8Bit(asked).section(u';', 0, 0).section(u':', 0, 0).toLower();
}

bool platformInstalled(const QString& name)
{
    QStringList folders {QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders.prepend(own);
    for (const QString& folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            // Reading the metadata does not load the plugin or run its code.
            const QJsonArray keys = QPluginLoader(dir.filePath(file)).metaData().value(u"MetaData").toObject().value(u"Keys").toArray();
            for (const auto& key : keys)
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's last word when no platform starts.
    if (type == QtFatalMsg)
        sayAndExit((platformInstalled(starting) ? QStringLiteral("the Qt platform \"%1\" did not start")
                                                : QStringLiteral("there is no Qt platform \"%1\""))
                       .arg(starting)
                       .toLocal8Bit());
    // The category is copied because the context's pointer need not outlive this call.
    held.append({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

void exitWithoutDisplay(int argc, char* argv[])
{
    starting = firstPlatform(argc, argv);
    if (starting == u"xcb") {
        QByteArray display = option(argc, argv, "display");
        if (display.isEmpty())
            display = qgetenv("DISPLAY");
        if (display.isEmpty())
            sayAndExit("DISPLAY is not set");
        if (!displayAnswers(display))
            sayAndExit("cannot connect to " + display);
    }
    previous = qInstallMessageHandler(hold);
}

void displayOpened()
{
    // Restored before the replay, so that a message logged meanwhile is not appended to the list
    // being walked.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::as_const(held))
        if (previous)
            previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    held.clear();
}

} // namespace pelvaro::platform
