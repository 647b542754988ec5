// SPDX-License-Identifier: MIT
// The X11 side: the font configuration read beside the connection, the
// window manager asked about decorations before the frame is mapped, and
// Xlib's bookkeeping of Qt's requests.
#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

// Last: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xlib.h>

namespace pelvaro::platform {

FontConfiguration::FontConfiguration()
{
    if (benchOmits("font-thread"))
        return;
    m_reader = std::thread([] {
        // Idle time only: the QApplication constructor beside it must not wait.
        const sched_param lowest {};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &lowest);
        FcInit();
    });
}

FontConfiguration::~FontConfiguration() { finish(); }

void FontConfiguration::finish()
{
    if (m_reader.joinable())
        m_reader.join();
}

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_intern_atom_cookie_t internAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, uint32_t length)
{
    return xcb_get_property(connection, 0, window, name, type, 0, length);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_get_property_cookie_t cookie,
                                         xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return nullptr;
    return reply;
}

std::span<const uint32_t> values(const Reply<xcb_get_property_reply_t>& reply)
{
    if (!reply)
        return {};
    return {static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(uint32_t)};
}

// _NET_FRAME_EXTENTS has four sides: left, right, top, bottom.
constexpr uint32_t extentSides = 4;
// The longest list of _NET_SUPPORTED read, in atoms.
constexpr uint32_t supportedAtoms = 4096;
// How long a window manager that offers the request may take to answer it
// before the frame is shown all the same (and centred once it is mapped).
constexpr std::chrono::milliseconds answerPatience {200};

xcb_get_property_cookie_t askFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    return askProperty(connection, window, extents, XCB_ATOM_CARDINAL, extentSides);
}

std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    const auto reply = property(connection, cookie, XCB_ATOM_CARDINAL);
    const std::span<const uint32_t> sides = values(reply);
    if (sides.size() != extentSides)
        return std::nullopt;
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

bool contains(const Reply<xcb_get_property_reply_t>& atoms, xcb_atom_t wanted)
{
    for (uint32_t atom : values(atoms))
        if (atom == wanted)
            return true;
    return false;
}

// The questions about the window manager, sent once at start and answered
// while the frame is being built. GUI thread only.
struct Probe {
    bool started = false;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_get_window_attributes_cookie_t rootAttributes {};
    xcb_intern_atom_cookie_t supportedCookie {};
    xcb_intern_atom_cookie_t requestCookie {};
    xcb_intern_atom_cookie_t extentsCookie {};
    std::optional<WindowManager> manager;
    bool atomsRead = false;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    std::optional<xcb_get_property_cookie_t> supportedList;
    std::optional<bool> offersRequest;
};

Probe& probe()
{
    static Probe state;
    return state;
}

void readAtoms(Probe& state)
{
    if (std::exchange(state.atomsRead, true))
        return;
    state.supported = atom(state.connection, state.supportedCookie);
    state.request = atom(state.connection, state.requestCookie);
    state.extents = atom(state.connection, state.extentsCookie);
}

// Whether the window manager answers _NET_REQUEST_FRAME_EXTENTS, by its
// _NET_SUPPORTED (asked beside the request).
bool offersRequest(Probe& state)
{
    if (!state.offersRequest) {
        state.offersRequest = state.supportedList
            && contains(property(state.connection, *state.supportedList, XCB_ATOM_ATOM), state.request);
        state.supportedList.reset();
    }
    return *state.offersRequest;
}

// Listens, from the request on, for the window manager to set the extents on
// the window; hands them on once asked for and known, or nothing once its
// patience is out.
class ExtentsAnswer final : public QObject, public QAbstractNativeEventFilter {
public:
    using Answer = std::function<void(std::optional<QMargins>)>;

    ExtentsAnswer(QWindow* window, xcb_connection_t* connection, xcb_window_t id, xcb_atom_t extents)
        : QObject(window)
        , m_connection(connection)
        , m_window(id)
        , m_extents(extents)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~ExtentsAnswer() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    void then(Answer answer)
    {
        m_answer = std::move(answer);
        if (m_heard)
            QTimer::singleShot(0, this, [this] { give(m_margins); });
        else
            QTimer::singleShot(answerPatience, this, [this] { give(std::nullopt); });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (event->response_type == (XCB_CONFIGURE_NOTIFY | 0x80)
            && static_cast<const xcb_configure_notify_event_t*>(message)->window == m_window) {
            // The window manager's own note of where the window stands, sent
            // while it measured the decorations of a window it does not
            // manage yet: the size it gives may predate the frame's, and Qt
            // would take it for the frame's.
            return true;
        }
        if (m_heard || (event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window == m_window && notify->atom == m_extents) {
            m_heard = true;
            m_margins = frameExtents(m_connection, askFrameExtents(m_connection, m_window, m_extents));
            // Handed on after Qt has seen the event too.
            if (m_answer)
                QTimer::singleShot(0, this, [this] { give(m_margins); });
        }
        return false;
    }

private:
    void give(std::optional<QMargins> margins)
    {
        if (!m_answer)
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        std::exchange(m_answer, nullptr)(margins);
        deleteLater();
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_extents;
    Answer m_answer;
    bool m_heard = false;
    std::optional<QMargins> m_margins;
};

void askAboutWindowManager()
{
    Probe& state = probe();
    if (std::exchange(state.started, true))
        return;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !x11->display())
        return;
    state.connection = x11->connection();
    state.root = static_cast<xcb_window_t>(XDefaultRootWindow(x11->display()));
    // Every question goes out now, in one packet; the replies wait in the
    // connection until the frame reads them.
    state.rootAttributes = xcb_get_window_attributes(state.connection, state.root);
    state.supportedCookie = internAtom(state.connection, "_NET_SUPPORTED");
    state.requestCookie = internAtom(state.connection, "_NET_REQUEST_FRAME_EXTENTS");
    state.extentsCookie = internAtom(state.connection, "_NET_FRAME_EXTENTS");
    xcb_flush(state.connection);
}

// Asks the window manager how wide the decorations around `window` will
// be; the listener of its answer, or nothing where it cannot be asked.
ExtentsAnswer* requestFrameExtents(QWindow* window)
{
    Probe& state = probe();
    readAtoms(state);
    if (state.request == XCB_ATOM_NONE || state.extents == XCB_ATOM_NONE || !offersRequest(state))
        return nullptr;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Listening before the request goes out, so that no answer is missed.
    auto* listener = new ExtentsAnswer(window, state.connection, id, state.extents);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state.request;
    xcb_send_event(state.connection, 0, state.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(state.connection);
    return listener;
}

} // namespace

bool displayAnswers(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

WindowManager windowManager()
{
    askAboutWindowManager();
    Probe& state = probe();
    if (!state.connection)
        return WindowManager::Unknown;
    if (!state.manager) {
        const Reply<xcb_get_window_attributes_reply_t> root(
            xcb_get_window_attributes_reply(state.connection, state.rootAttributes, nullptr));
        // Only one client at a time may redirect the root window's children:
        // the window manager.
        if (!root)
            state.manager = WindowManager::Unknown;
        else if (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT)
            state.manager = WindowManager::Present;
        else
            state.manager = WindowManager::Absent;
        // What it offers is read when the frame is shown.
        if (state.manager == WindowManager::Present) {
            readAtoms(state);
            state.supportedList = askProperty(state.connection, state.root, state.supported, XCB_ATOM_ATOM, supportedAtoms);
            xcb_flush(state.connection);
        }
    }
    return *state.manager;
}

void askFrameMargins(QWindow* window, std::function<void(std::optional<QMargins>)> answer)
{
    switch (window ? windowManager() : WindowManager::Unknown) {
    case WindowManager::Unknown:
        answer(std::nullopt);
        return;
    case WindowManager::Absent:
        answer(QMargins());
        return;
    case WindowManager::Present:
        break;
    }
    ExtentsAnswer* pending = requestFrameExtents(window);
    if (!pending) {
        answer(std::nullopt);
        return;
    }
    // The window manager counts device pixels; Qt places windows in pixels
    // divided by the scale factor.
    pending->then([ratio = window->devicePixelRatio(), whole = std::move(answer)](std::optional<QMargins> margins) {
        const auto scaled = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
        if (margins && ratio != 1.0)
            margins = QMargins(scaled(margins->left()), scaled(margins->top()), scaled(margins->right()),
                               scaled(margins->bottom()));
        whole(margins);
    });
}

void releaseRequests()
{
    // Qt sets a window's title through Xlib as well as XCB. Xlib, whose event
    // queue XCB owns, keeps a note of each such request until it next waits
    // for a reply of its own, which Qt never does: every child window opened
    // or closed re-sets the frame's title and left a note behind for good.
    // One round trip through Xlib lets it drop them all.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XSync(x11->display(), False);
}

} // namespace pelvaro::platform
