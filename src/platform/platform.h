// SPDX-License-Identifier: MIT
// What only one windowing system needs, behind functions named for what
// they achieve. On X11 they talk to the X server and the window manager;
// elsewhere each does the plain thing.
#pragma once

#include <QMargins>

#include <functional>
#include <optional>
#include <thread>

class QByteArray;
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

// Whether an X server answers at `display` (a DISPLAY name); before the
// QApplication is made. Where X11 is not built in, Qt finds out itself.
[[nodiscard]] bool displayAnswers(const QByteArray& display);

// Whether a window manager runs on the display, to put decorations around
// the frame: Unknown where the display cannot say (not X11).
enum class WindowManager { Unknown, Absent, Present };

// Asks the display once; the first call also sends the question of what
// the window manager offers, read when the frame is shown.
[[nodiscard]] WindowManager windowManager();

// Calls `answer` once with the decorations around `window` (created, not yet
// mapped), in Qt's scaled pixels: at once where they are known (none without
// a window manager) or cannot be asked for, else when the window manager
// answers the question it asks now, or with nothing after a short while.
// It never blocks.
void askFrameMargins(QWindow* window, std::function<void(std::optional<QMargins>)> answer);

// Call before the QApplication is made. Where the session has no bus, keeps
// the D-Bus library from starting one of its own for the program (a
// dbus-launch and a dbus-daemon outliving it) when Qt first asks the bus
// about accessibility or the desktop's settings; Qt then goes without, as
// it does when a bus refuses it.
void keepOffAbsentSessionBus();

// After a command that opened or closed windows: lets the display's client
// library drop the notes it keeps of requests that Qt made through it.
void releaseRequests();

// Whether `make bench` runs the program without `device`, one of the names
// listed in PELVARO_BENCH_WITHOUT, to measure what it gains; never outside
// the benchmark build.
[[nodiscard]] bool benchOmits(const char* device);

// After a burst of work whose memory is freed again: gives the freed pages
// back to the system rather than keeping them for later allocations.
void returnFreedMemory();

} // namespace pelvaro::platform
