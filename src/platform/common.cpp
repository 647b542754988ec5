// SPDX-License-Identifier: MIT
// What every platform shares.
#include "platform.h"

#include <QCoreApplication>
#include <QIcon>
#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelvaro::platform {

namespace {

// The plugin paths while they are held.
std::optional<QStringList> heldPaths;

} // namespace

void keepOffAbsentSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where the address is unset, libdbus takes the bus at the runtime
    // directory's socket when there is one of the user's, and otherwise
    // autolaunches one. An address of a kind it does not know ends the
    // attempt at once, and no bus is started; "disabled:" is the name other
    // libraries give to exactly that.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    if (!runtime.isEmpty() && ::stat(QByteArray(runtime + "/bus").constData(), &socket) == 0
        && S_ISSOCK(socket.st_mode) && socket.st_uid == ::getuid())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void holdPlugins()
{
    // On X11 the platform, its theme, the input method and the style are
    // loaded by now, and nothing the frame shows needs a plugin: every picture
    // is a compiled-in PNG. Without the hold, the first picture Qt reads (its
    // own menu-bar icon) loads every image plugin installed to ask each
    // whether it reads PNG. Other platforms (Wayland) load their shell and
    // decorations with the first window.
    if (QGuiApplication::platformName() != u"xcb")
        return;
    QApplication::style();
    // The icon loader notes once whether an SVG icon engine exists: it is
    // asked now, with the paths still in place, so that icon themes' SVG
    // icons load after the hold.
    (void)QIcon::themeName();
    heldPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
}

void releasePlugins()
{
    if (heldPaths)
        QCoreApplication::setLibraryPaths(*std::exchange(heldPaths, std::nullopt));
}

bool benchOmits([[maybe_unused]] const char* device)
{
#if defined(PELVARO_BENCH_SWITCHES)
    static const QList<QByteArray> omitted = qgetenv("PELVARO_BENCH_WITHOUT").split(',');
    return omitted.contains(QByteArray(device));
#else
    return false;
#endif
}

void returnFreedMemory()
{
    if (benchOmits("trim"))
        return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pelvaro::platform
