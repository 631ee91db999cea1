#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "ui/xcbreply.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

// What the X server and the window manager make of a window, asked of the server directly rather
// than of Qt, which only knows what it last heard. Only where the platform is X11: check
// X11Desktop::missing() first.
namespace X11Desktop {

inline xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    return x11->connection();
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

inline xcb_window_t id(QWidget *window)
{
    return xcb_window_t(window->winId());
}

inline xcb_atom_t atom(const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), false, uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline QString atomName(xcb_atom_t atom)
{
    XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), atom), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

// The 32-bit values of a window property; empty where the window does not have it.
inline QList<quint32> property(xcb_window_t window, const char *name, xcb_atom_t type)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection(), xcb_get_property(connection(), false, window, atom(name), type, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + reply->value_len);
}

// Why the window-manager checks cannot run here, or an empty string where they can: the X11
// platform, and a window manager that names itself on the root window as the EWMH asks.
inline QString missing()
{
    if (!connection())
        return QStringLiteral("needs the X11 platform");
    const QList<quint32> check = property(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.isEmpty() ||
        property(check.first(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) != check)
        return QStringLiteral("needs a window manager (the _wm tests run one)");
    return {};
}

// The names in the window's _NET_WM_STATE, as the window manager keeps it.
inline QStringList netWmState(QWidget *window)
{
    QStringList names;
    for (quint32 state : property(id(window), "_NET_WM_STATE", XCB_ATOM_ATOM))
        names.append(atomName(state));
    return names;
}

inline bool isViewable(xcb_window_t window)
{
    XcbReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Shown by the window manager: in its normal state (ICCCM WM_STATE) and on the screen.
inline bool isManaged(QWidget *window)
{
    constexpr quint32 NormalState = 1;
    const xcb_atom_t wmState = atom("WM_STATE");
    const QList<quint32> state = property(id(window), "WM_STATE", wmState);
    return !state.isEmpty() && state.first() == NormalState && isViewable(id(window));
}

// Handed back by the window manager after a hide: no longer in its normal state.
inline bool isWithdrawn(QWidget *window)
{
    const QList<quint32> state = property(id(window), "WM_STATE", atom("WM_STATE"));
    return (state.isEmpty() || state.first() == 0) && !isViewable(id(window));
}

inline QList<xcb_window_t> children(xcb_window_t window, xcb_window_t *parent = nullptr)
{
    XcbReply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr));
    if (!reply)
        return {};
    if (parent)
        *parent = reply->parent;
    const xcb_window_t *first = xcb_query_tree_children(reply.get());
    return QList<xcb_window_t>(first, first + xcb_query_tree_children_length(reply.get()));
}

// The window's frame: the ancestor that is a child of the root window, or the window itself
// where no window manager framed it.
inline xcb_window_t frame(QWidget *window)
{
    xcb_window_t frame = id(window);
    for (;;) {
        xcb_window_t parent = XCB_WINDOW_NONE;
        children(frame, &parent);
        if (parent == XCB_WINDOW_NONE || parent == root())
            return frame;
        frame = parent;
    }
}

// The window manager's frame window, borders it draws nothing in included (mutter 48 has 10 to
// 14 pixels of them, for grabbing).
inline QRect outerFrameGeometry(QWidget *window)
{
    const xcb_window_t frame = X11Desktop::frame(window);
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), frame), nullptr));
    if (!geometry)
        return {};
    return QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                 geometry->height + 2 * geometry->border_width);
}

// The window with its frame, as the screen shows it: the window where the server has it, widened
// by the frame the window manager says it drew (_NET_FRAME_EXTENTS).
inline QRect frameGeometry(QWidget *window)
{
    XcbReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), id(window), root(), 0, 0), nullptr));
    XcbReply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), id(window)), nullptr));
    if (!place || !size)
        return {};
    QRect shown(place->dst_x, place->dst_y, size->width, size->height);
    const QList<quint32> extents =
        property(id(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL); // left, right, top, bottom
    if (extents.size() == 4)
        shown.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    return shown;
}

// Sends the window manager a client message about the window, as pagers, task bars and title
// bars do: to the root window, where the window manager listens.
inline void tellWindowManager(xcb_window_t window, const char *type, std::array<quint32, 5> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(type);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection());
}

inline void tellWindowManager(QWidget *window, const char *type, std::array<quint32, 5> data)
{
    tellWindowManager(id(window), type, data);
}

// Asks the window manager to move the window's frame, as a pager or a drag on the title bar
// would (EWMH _NET_MOVERESIZE_WINDOW, north-west gravity, from the user).
inline void moveFrame(QWidget *window, QPoint topLeft)
{
    constexpr quint32 NorthWest = 1;
    constexpr quint32 XAndY = (1 << 8) | (1 << 9);
    constexpr quint32 FromUser = 2 << 12;
    tellWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                      {NorthWest | XAndY | FromUser, quint32(topLeft.x()), quint32(topLeft.y())});
}

// Whether `upper`'s frame is stacked above `lower`'s, as the X server stacks them (the root's
// children run from bottom to top).
inline bool isAbove(QWidget *upper, QWidget *lower)
{
    const QList<xcb_window_t> stack = children(root());
    return stack.indexOf(frame(upper)) > stack.indexOf(frame(lower));
}

// Asks the window manager to activate the window as a task bar or pager does (EWMH
// _NET_ACTIVE_WINDOW from a pager), which window managers obey without focus-stealing checks.
inline void activateThroughWindowManager(QWidget *window)
{
    constexpr quint32 FromPager = 2;
    tellWindowManager(window, "_NET_ACTIVE_WINDOW", {FromPager, XCB_CURRENT_TIME});
}

// The window the window manager calls active (_NET_ACTIVE_WINDOW on the root window).
inline xcb_window_t activeWindow()
{
    const QList<quint32> active = property(root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active.first();
}

// What the window manager offers to do with the window (_NET_WM_ALLOWED_ACTIONS), by name.
inline QStringList allowedActions(QWidget *window)
{
    QStringList names;
    for (quint32 action : property(id(window), "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
        names.append(atomName(action));
    return names;
}

// The window the window manager is told this one belongs to (ICCCM WM_TRANSIENT_FOR), if any.
inline std::optional<xcb_window_t> transientFor(QWidget *window)
{
    const QList<quint32> owner = property(id(window), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return owner.isEmpty() ? std::nullopt : std::optional<xcb_window_t>(owner.first());
}

// The window's Motif hints, as Motif's window managers and most others read them: flags,
// functions, decorations; empty where the window has none.
inline QList<quint32> motifHints(QWidget *window)
{
    return property(id(window), "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
}

// The name the window manager gives itself on its check window.
inline QString windowManagerName()
{
    const QList<quint32> check = property(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.isEmpty())
        return {};
    XcbReply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), false, check.first(), atom("_NET_WM_NAME"),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (!name)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

// Asks the window manager to minimize the window, as its minimize button does (ICCCM
// WM_CHANGE_STATE to IconicState).
inline void minimizeThroughWindowManager(QWidget *window)
{
    constexpr quint32 IconicState = 3;
    tellWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

// Minimized by the window manager: in ICCCM's IconicState.
inline bool isMinimized(QWidget *window)
{
    constexpr quint32 IconicState = 3;
    const QList<quint32> state = property(id(window), "WM_STATE", atom("WM_STATE"));
    return !state.isEmpty() && state.first() == IconicState;
}

// Closes the window through the window manager, as its close box does (EWMH _NET_CLOSE_WINDOW):
// the window manager sends the window WM_DELETE_WINDOW, which Qt refuses while a modal box blocks
// the window. QWindow::close() would close it regardless.
inline void closeThroughWindowManager(const QWindow *window)
{
    constexpr quint32 FromUser = 2;
    tellWindowManager(xcb_window_t(window->winId()), "_NET_CLOSE_WINDOW",
                      {XCB_CURRENT_TIME, FromUser});
}

// What the window shows on the screen, where its pixels are 32-bit: a null image elsewhere.
inline QImage grab(xcb_window_t window)
{
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr));
    if (!geometry)
        return {};
    XcbReply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection(),
                            xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr));
    const qsizetype bytes = qsizetype(geometry->width) * geometry->height * 4;
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) != bytes)
        return {};
    QImage pixels = QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height,
                           QImage::Format_RGB32)
                        .copy();
    // The server leaves the unused top byte as it likes; QImage wants it opaque.
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] |= 0xff000000;
    }
    return pixels;
}

inline QString windowName(xcb_window_t window)
{
    XcbReply<xcb_get_property_reply_t> name(
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), false, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                               nullptr));
    if (!name)
        return {};
    return QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(name.get())),
                               xcb_get_property_value_length(name.get()));
}

// The buttons of icewm's task bar as they are drawn, one for each window it lists; nothing where
// there is no icewm task bar.
inline std::optional<QList<QImage>> icewmTaskButtons()
{
    QList<xcb_window_t> pending{root()};
    while (!pending.isEmpty()) {
        const xcb_window_t window = pending.takeFirst();
        if (windowName(window) == QLatin1StringView("TaskPane")) {
            QList<QImage> buttons;
            for (xcb_window_t button : children(window)) {
                if (isViewable(button))
                    buttons.append(grab(button));
            }
            return buttons;
        }
        pending.append(children(window));
    }
    return std::nullopt;
}

} // namespace X11Desktop
