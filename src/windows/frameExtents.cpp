// SPDX-License-Identifier: MIT
#include "frameExtents.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>

namespace pelvaro {

namespace {

// Asks an X11 window manager, through xcb, how wide a frame it will put around a window. Sending a
// request gives a cookie, and a second helper later waits for that cookie's reply, so several
// questions can share one round trip. property() lets through only 32-bit data of the expected
// type, which values() relies on. Reply owns each answer and releases it with free(), as xcb
// requires. announcedFrameMargins runs the exchange and blocks its caller while it polls.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_intern_atom_cookie_t internAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create the name if it does not exist yet. The length leaves out the
    // closing null.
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
    // Reads from the start without deleting the property. The length counts 32-bit units: 4 asks
    // for 16 bytes.
    return xcb_get_property(connection, 0, window, name, type, 0, length);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_get_property_cookie_t cookie,
                                         xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    // A property that is not set also gives a reply, with type and format 0, and is turned away
    // here.
    if (!reply || reply->type != type || reply->format != 32)
        return nullptr;
    return reply;
}

std::span<const uint32_t> values(const Reply<xcb_get_property_reply_t>& reply)
{
    if (!reply)
        return {};
    // The length comes in bytes, so 16 bytes make 4 values. The span points into the reply and is
    // valid only while that lives.
    return {static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(uint32_t)};
}

xcb_get_property_cookie_t askFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    return askProperty(connection, window, extents, XCB_ATOM_CARDINAL, 4);
}

std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    const auto reply = property(connection, cookie, XCB_ATOM_CARDINAL);
    const std::span<const uint32_t> sides = values(reply);
    // The property's order differs from that of QMargins: 1, 1, 30, 5 becomes left 1, top 30,
    // right 1, bottom 5.
    if (sides.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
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

} // namespace

std::optional<QMargins> announcedFrameMargins(QWindow* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || !x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so this works before the window is
    // shown.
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
    // The geometry is needed only for its root window, where the next questions go. The test waits
    // until every reply is collected.
    if (!geometry)
        return std::nullopt;

    const auto supportedReply = askProperty(connection, geometry->root, supportedName, XCB_ATOM_ATOM, 4096);
    const auto knownReply = askFrameExtents(connection, id, extents);
    const bool supported = contains(property(connection, supportedReply, XCB_ATOM_ATOM), request);
    const std::optional<QMargins> known = frameExtents(connection, knownReply);
    if (!supported)
        return std::nullopt;
    if (known)
        return known;

    // The unused data fields must be zero. The message names the window to be framed but is sent
    // to the root, where the window manager listens.
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property on the window. A window manager that offers
    // the request answers it at once; a slow one costs the start-up a fifth
    // of a second at most, and the frame is then centred once it is mapped.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    do {
        // Asked at least once, then again after each 2 ms pause: at most about 100 times before
        // the deadline.
        if (auto answer = frameExtents(connection, askFrameExtents(connection, id, extents)))
            return answer;
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace pelvaro
