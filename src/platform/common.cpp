// SPDX-License-Identifier: MIT
// What every platform shares.
#include "platform.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>


#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelvaro::platform {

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
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pelvaro::platform
