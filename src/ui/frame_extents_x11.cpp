// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "frame_extents_x11.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Sends the window manager a request over xcb, then polls the window's property until four values
// stand there or the patience runs out. Each query waits for its reply, and the calling thread
// sleeps between looks. It gives up before sending when the window's geometry cannot be read or
// the root window does not list the request as supported. Replies are malloc'ed by xcb, so the
// smart pointer releases them with free.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The server creates a name it does not know yet, as only_if_exists is false; XCB_ATOM_NONE thus
// stands for a failed request.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's 32-bit values; none when it is missing or of another type.
std::vector<std::uint32_t> Property(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type)
{
    // Offset and length count 32-bit units, so at most 4096 bytes are read.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, 1024),
        nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes give 4 values. They are copied out before the reply is
    // freed.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

std::optional<QMargins> RequestFrameExtents(xcb_connection_t *connection, std::uint32_t window,
                                            std::chrono::milliseconds patience)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // Without this check, a window manager that ignores the request would cost the caller the
    // whole patience.
    if (request == XCB_ATOM_NONE
        || std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // It goes to the root window, where the window manager listens with these masks;
    // message.window tells which window is meant.
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer comes as a property of the window, set once the window
    // manager has got round to the message.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::vector<std::uint32_t> frame =
            Property(connection, window, extents, XCB_ATOM_CARDINAL);
        // QMargins takes left, top, right, bottom, so the middle two swap: 1, 2, 30, 4 becomes
        // QMargins(1, 30, 2, 4).
        if (frame.size() == 4)   // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        // Tested after the read, so even a patience of zero gets one look.
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
