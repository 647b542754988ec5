// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace pelvaro {

// The decorations that the window manager will put around `window`, asked of
// it before the window is first mapped (_NET_REQUEST_FRAME_EXTENTS on X11),
// so that anything placed by the outer size is placed once. Nothing where the
// platform or the window manager cannot tell beforehand.
[[nodiscard]] std::optional<QMargins> announcedFrameMargins(QWindow* window);

} // namespace pelvaro
