/*
 * Sets the skip-taskbar and skip-pager states on an X11 window by rewriting its _NET_WM_STATE
 * property through xcb. Each reply is held in a ReplyPointer, so every early return frees it. The
 * atoms are interned, the current state list is read, the two skip atoms are merged in without
 * duplicates, and the list is written back.
 */
#include "x11window.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

} // namespace

void keepOutOfTaskBar(QWidget *window)
{
    // The offscreen platform answers to the X11 interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    const auto id = xcb_window_t(window->winId());

    // The three atoms in one round trip: all requests first, then the replies.
    constexpr std::array names{"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_SKIP_PAGER"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, false, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, names.size()> atoms{};
    for (size_t i = 0; i < names.size(); ++i) {
        ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        // A failed intern returns with the window untouched instead of writing a state with an
        // unknown atom.
        if (!reply)
            return;
        atoms[i] = reply->atom;
    }
    const xcb_atom_t state = atoms[0];

    // Added to what is there, as Qt does with its own states.
    QList<xcb_atom_t> states;
    // Reads at most 1024 values, because the length counts 4-byte units. A missing property, or
    // one of another type or format, starts the list empty.
    ReplyPointer<xcb_get_property_reply_t> current(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, id, state, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(current.get()));
        states = QList<xcb_atom_t>(values, values + current->value_len);
    }
    for (xcb_atom_t skip : {atoms[1], atoms[2]}) {
        if (!states.contains(skip))
            states.append(skip);
    }
    // The flush sends the requests at once, since nothing here waits on a reply that would push
    // them out.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(connection);
}
