// SPDX-License-Identifier: MIT
#pragma once

namespace pelvaro {

// Qt sets a window's title through Xlib as well as XCB. Xlib, whose event
// queue XCB owns, keeps a note of each such request until it next waits for
// a reply of its own, which Qt never does: every child window opened or
// closed re-sets the frame's title and left a note behind for good. One
// round trip through Xlib lets it drop them all. Nothing on other platforms.
void releaseXlibRequests();

} // namespace pelvaro
