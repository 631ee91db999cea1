#include "desktopwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *x11Connection()
{
    // The offscreen platform answers to the X11 interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    return x11->connection();
}

// Where the window's client area is on the screen, as the X server has it: what Qt last heard
// may lag behind a window manager that has just put it there.
std::optional<QPoint> x11Position(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    ReplyPointer<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, xcb_window_t(window->winId()), root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// Puts the unmapped window's client area at `position`, whatever Qt believes: Qt skips a move to
// where it thinks the window is already, and what it heard last of a window being let go may be
// off by a title bar (icewm, at times).
void x11Move(QWidget *window, QPoint position)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const std::array<uint32_t, 2> values{uint32_t(position.x()), uint32_t(position.y())};
    xcb_configure_window(connection, xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values.data());
    xcb_flush(connection);
}

// Asks the window manager to leave `window` out of the task bar and the pager. Qt has no such
// flag: Qt::Tool would make a utility window, which task bars list all the same (and which window
// managers keep above the others). Called while the window is about to be mapped: the window
// manager drops the state whenever the window is hidden, and Qt keeps states it finds on the
// window as it maps it.
void keepOutOfTaskBar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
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
        if (!reply)
            return;
        atoms[i] = reply->atom;
    }
    const xcb_atom_t state = atoms[0];

    // Added to what is there, as Qt does with its own states.
    QList<xcb_atom_t> states;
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
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(connection);
}

// Watches the window's own show and hide, not those the window system reports.
class AuxiliaryWindow : public QObject
{
public:
    explicit AuxiliaryWindow(QWidget *shown) : QObject(shown), window(shown)
    {
        shown->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show)
            showing();
        else if (event->type() == QEvent::Hide)
            hiding();
        return false;
    }

private:
    // Sent before the window is mapped.
    void showing()
    {
        keepOutOfTaskBar(window);
        // Given again as the window is mapped, rather than left to what Qt last heard: some
        // window managers move a window they let go (mutter parks it at its frame's corner, a
        // title bar higher), and Qt would show it there.
        if (QWindow *handle = window->windowHandle(); handle && hiddenAt) {
            handle->setPosition(*hiddenAt);
            x11Move(window, *hiddenAt);
        }
    }

    // Sent as the window is unmapped, before the window manager has heard of it and let it go.
    void hiding()
    {
        if (std::optional<QPoint> onScreen = x11Position(window))
            hiddenAt = onScreen;
        else if (QWindow *handle = window->windowHandle())
            hiddenAt = handle->position();
    }

    QWidget *window;
    std::optional<QPoint> hiddenAt;
};

} // namespace

namespace DesktopWindow {

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void keepAsAuxiliary(QWidget *window)
{
    new AuxiliaryWindow(window);
}

} // namespace DesktopWindow
