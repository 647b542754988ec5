// SPDX-License-Identifier: MIT
#include "xlibRequests.h"

#include <QGuiApplication>

// Last: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xlib.h>

namespace pelvaro {

void releaseXlibRequests()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XSync(x11->display(), False);
}

} // namespace pelvaro
