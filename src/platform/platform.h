// SPDX-License-Identifier: MIT
// What only one windowing system needs, behind functions named for what
// they achieve. On X11 they talk to the X server and the window manager;
// elsewhere each does the plain thing.
#pragma once

#include <QMargins>

#include <functional>
#include <optional>
#include <thread>

class QWindow;

namespace pelvaro::platform {

// Reads the font configuration beside the connection to the display, in
// idle time: the longest single step of a start, done before the first font
// is asked for (finish()).
class FontConfiguration final {
public:
    FontConfiguration();
    ~FontConfiguration();
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;

    void finish();

private:
    std::thread m_reader;
};

// Keeps Qt from asking every installed image plugin about the first picture
// it reads until the first window has been painted; after that every plugin
// loads as Qt wants (icon themes, image formats, input methods).
void holdPluginsUntilFirstPaint();

// Asks the window manager how wide the decorations around `window` (created,
// not yet mapped) will be, in Qt's scaled pixels, and calls `answer` once with them: at once where
// they are known or cannot be asked for, else when the window manager
// answers, or with nothing after a short while. It never blocks.
void askFrameMargins(QWindow* window, std::function<void(std::optional<QMargins>)> answer);

// After a command that opened or closed windows: lets the display's client
// library drop the notes it keeps of requests that Qt made through it.
void releaseRequests();

// After a burst of work whose memory is freed again: gives the freed pages
// back to the system rather than keeping them for later allocations.
void returnFreedMemory();

} // namespace pelvaro::platform
