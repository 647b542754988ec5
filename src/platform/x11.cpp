// SPDX-License-Identifier: MIT
// The X11 side: the font configuration read beside the connection, the
// window manager asked about decorations before the frame is mapped, and
// Xlib's bookkeeping of Qt's requests.
#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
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
    : m_reader([] {
        // Idle time only: the QApplication constructor beside it must not wait.
        const sched_param lowest {};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &lowest);
        FcInit();
    })
{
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

// Waits, in the event loop, for the window manager to set the extents on the
// window, and hands them on once; or nothing once its patience is out.
class ExtentsAnswer final : public QObject, public QAbstractNativeEventFilter {
public:
    using Answer = std::function<void(std::optional<QMargins>)>;

    ExtentsAnswer(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents, Answer answer)
        : m_connection(connection)
        , m_window(window)
        , m_extents(extents)
        , m_answer(std::move(answer))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(answerPatience, this, [this] { give(std::nullopt); });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window == m_window && notify->atom == m_extents) {
            // Handed on after Qt has seen the event too.
            const std::optional<QMargins> margins = frameExtents(m_connection, askFrameExtents(m_connection, m_window, m_extents));
            QTimer::singleShot(0, this, [this, margins] { give(margins); });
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
};

} // namespace

void askFrameMargins(QWindow* window, std::function<void(std::optional<QMargins>)> answer)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || !x11 || !x11->connection()) {
        answer(std::nullopt);
        return;
    }
    // The window manager counts device pixels; Qt places windows in pixels
    // divided by the scale factor.
    answer = [ratio = window->devicePixelRatio(), whole = std::move(answer)](std::optional<QMargins> margins) {
        const auto scaled = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
        if (margins && ratio != 1.0)
            margins = QMargins(scaled(margins->left()), scaled(margins->top()), scaled(margins->right()),
                               scaled(margins->bottom()));
        whole(margins);
    };
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Every question is sent before the first answer is awaited: two round
    // trips to the server in all, rather than one for each.
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto extentsCookie = internAtom(connection, "_NET_FRAME_EXTENTS");
    const auto requestCookie = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supportedCookie = internAtom(connection, "_NET_SUPPORTED");
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const xcb_atom_t extents = atom(connection, extentsCookie);
    const xcb_atom_t request = atom(connection, requestCookie);
    const xcb_atom_t supportedName = atom(connection, supportedCookie);
    if (!geometry) {
        answer(std::nullopt);
        return;
    }

    const auto supportedReply = askProperty(connection, geometry->root, supportedName, XCB_ATOM_ATOM, supportedAtoms);
    const auto knownReply = askFrameExtents(connection, id, extents);
    const bool supported = contains(property(connection, supportedReply, XCB_ATOM_ATOM), request);
    const std::optional<QMargins> known = frameExtents(connection, knownReply);
    if (!supported || known) {
        answer(known);
        return;
    }

    new ExtentsAnswer(connection, id, extents, std::move(answer));
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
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
