#include "desktopwindow_p.h"

#include "ui/xcbreply.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstring>
#include <optional>

namespace {

xcb_connection_t *x11Connection()
{
    // The offscreen platform answers to the X11 interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    return x11->connection();
}

// Where a window was on the screen, as the X server and the window manager had it: its client
// area, and its frame (the client area less the borders the window manager declares in
// _NET_FRAME_EXTENTS). What Qt last heard may lag behind a window manager that has just put the
// window there.
struct Place
{
    QPoint client;
    QPoint frame;
};

// Nothing off X11, or while the window manager does not have the window in its frame.
std::optional<Place> placeOf(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    static constexpr char extentsName[] = "_NET_FRAME_EXTENTS";
    const xcb_query_tree_cookie_t tree = xcb_query_tree(connection, id);
    const xcb_translate_coordinates_cookie_t where =
        xcb_translate_coordinates(connection, id, root, 0, 0);
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, false, sizeof extentsName - 1, extentsName);
    XcbReply<xcb_query_tree_reply_t> parent(xcb_query_tree_reply(connection, tree, nullptr));
    XcbReply<xcb_translate_coordinates_reply_t> client(
        xcb_translate_coordinates_reply(connection, where, nullptr));
    XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection, atomCookie, nullptr));
    // Only while the window manager has it in its frame: before and after, the window is
    // wherever the window manager last left it.
    if (!parent || parent->parent == root || !client || !atom)
        return std::nullopt;
    Place place{QPoint(client->dst_x, client->dst_y), QPoint(client->dst_x, client->dst_y)};
    XcbReply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (extents && extents->format == 32 && extents->value_len == 4) {
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
        place.frame -= QPoint(int(values[0]), int(values[2])); // left, right, top, bottom
    }
    return place;
}

// Puts the unmapped window where it was, in the terms its own size hints give the window
// manager: the frame's place for north-west gravity (ICCCM's default), the client area's for
// static gravity. Written to the server directly: Qt translates between the two with frame
// borders it may have lost track of while the window was hidden, and skips a move to where it
// believes the window already is.
void restore(QWidget *window, const Place &place)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    constexpr uint32_t WinGravityFlag = 1 << 9; // PWinGravity
    constexpr int GravityField = 17;            // win_gravity, after flags and 16 other fields
    XcbReply<xcb_get_property_reply_t> hints(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, id, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, GravityField + 1),
                               nullptr));
    bool staticGravity = false;
    if (hints && hints->format == 32 && hints->value_len > GravityField) {
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(hints.get()));
        staticGravity = (values[0] & WinGravityFlag) && values[GravityField] == XCB_GRAVITY_STATIC;
    }
    const QPoint position = staticGravity ? place.client : place.frame;
    const std::array<uint32_t, 2> values{uint32_t(position.x()), uint32_t(position.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values.data());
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
        XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply)
            return;
        atoms[i] = reply->atom;
    }
    const xcb_atom_t state = atoms[0];

    // Added to what is there, as Qt does with its own states.
    QList<xcb_atom_t> states;
    XcbReply<xcb_get_property_reply_t> current(xcb_get_property_reply(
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
class AuxiliaryWindow : public DesktopWindow::WindowWatcher
{
public:
    explicit AuxiliaryWindow(QWidget *shown) : WindowWatcher(shown) {}

protected:
    void windowEvent(QEvent *event) override
    {
        if (event->type() == QEvent::Move && event->spontaneous() && window->isVisible())
            moved();
        else if (event->spontaneous())
            return;
        else if (event->type() == QEvent::Show)
            showing();
        else if (event->type() == QEvent::Hide)
            hiding();
    }

private:
    // Sent before the window is mapped.
    void showing()
    {
        keepOutOfTaskBar(window);
        // Given again as the window is mapped, rather than left to what Qt last heard: some
        // window managers move a window they let go (mutter parks it at its frame's corner, a
        // title bar higher), and Qt would show it there.
        if (placeOnX11)
            restore(window, *placeOnX11);
        else if (QWindow *handle = window->windowHandle(); handle && hiddenAt)
            handle->setPosition(*hiddenAt);
    }

    // Asked of the X server while the window is shown and the window manager still has it:
    // once the window is hidden, the window manager may move it any moment.
    // A window manager mapping the window may pass it through other places first (kwin frames it
    // at the screen's corner, then moves the frame): a place the server gives that is not the one
    // this move reported is such a passing state, and the move that ends it comes after.
    void moved()
    {
        std::optional<Place> place = placeOf(window);
        if (place && place->client == window->geometry().topLeft())
            placeOnX11 = place;
    }

    void hiding()
    {
        if (QWindow *handle = window->windowHandle())
            hiddenAt = handle->position();
    }

    std::optional<QPoint> hiddenAt;
    std::optional<Place> placeOnX11;
};

// Keeps a fixed-size window at its own size and place against a window manager's full-screen
// command (in the window menus of icewm and xfwm4, whatever the size hints say), which would
// stretch the layout over the screen, the controls in its corner: the window asks at once to
// leave that state and goes back where it was, as Qt would put it where it last saw it go full
// screen by its own doing. Maximizing is never offered.
class HeldAtOwnPlace : public DesktopWindow::WindowWatcher
{
public:
    using WindowWatcher::WindowWatcher;

protected:
    void windowEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // At its own size only: a stretched size and place come before or after the state,
            // as the window manager sends them.
            if (window->isVisible() && !isStretched() && window->size() == window->minimumSize())
                normal = window->geometry();
            break;
        case QEvent::WindowStateChange:
            if (isStretched())
                QTimer::singleShot(0, window, [this] { leaveStretchedState(); });
            break;
        default:
            break;
        }
    }

private:
    void leaveStretchedState()
    {
        window->setWindowState(window->windowState() & ~Stretched);
        if (normal.isValid())
            window->setGeometry(normal);
    }

    QRect normal; // where the window was at its own size
};

class X11Platform : public DesktopWindow::Platform
{
public:
    QRect availableArea(const QScreen *screen) const override
    {
        return screen->availableGeometry();
    }
    void keepAsAuxiliary(QWidget *window) const override { new AuxiliaryWindow(window); }
    void holdFixedSize(QWidget *window) const override { new HeldAtOwnPlace(window); }
};

} // namespace

namespace DesktopWindow {

const Platform &x11()
{
    static const X11Platform platform;
    return platform;
}

void X11::setUpPlatform()
{
    // With shared memory Qt waits for the server to say it is done with each image, which woke
    // the program three times a second instead of once with the About window's clock running
    // (docs/development.md). QT_XCB_NO_MITSHM is not documented: measure again on a newer Qt.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace DesktopWindow
