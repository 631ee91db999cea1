#include "desktopwindow.h"

#include "desktopwindow_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

namespace X11 = DesktopWindow::X11;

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
        X11::keepOutOfTaskBar(window);
        // Given again as the window is mapped, rather than left to what Qt last heard: some
        // window managers move a window they let go (mutter parks it at its frame's corner, a
        // title bar higher), and Qt would show it there.
        if (placeOnX11)
            X11::restore(window, *placeOnX11);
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
        std::optional<X11::Place> place = X11::place(window);
        if (place && place->client == window->geometry().topLeft())
            placeOnX11 = place;
    }

    void hiding()
    {
        if (QWindow *handle = window->windowHandle())
            hiddenAt = handle->position();
    }

    std::optional<QPoint> hiddenAt;
    std::optional<X11::Place> placeOnX11;
};

// A window manager's full-screen command (in the window menus of icewm and xfwm4, whatever the
// window's size hints say) would stretch the fixed layout over the screen, the controls in its
// corner. The window asks at once to leave that state, as it never offers to maximize, and goes
// back to where it was at its own size: Qt would put it where it last saw it go full screen by
// its own doing, which for a window manager's command is nowhere it has been.
class NoFullScreen : public DesktopWindow::WindowWatcher
{
public:
    explicit NoFullScreen(QWidget *held) : WindowWatcher(held) {}

protected:
    void windowEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // At its own size only: the full screen's size and place come before or after the
            // state, as the window manager sends them.
            if (!(window->windowState() & Qt::WindowFullScreen) &&
                window->size() == window->minimumSize() && window->isVisible())
                normal = window->geometry();
            break;
        case QEvent::WindowStateChange:
            if (window->windowState() & Qt::WindowFullScreen) {
                // Asked from the event loop, once Qt is done with the state it was told of.
                QTimer::singleShot(0, window, [this] {
                    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
                    if (normal.isValid())
                        window->setGeometry(normal);
                });
            }
            break;
        default:
            break;
        }
    }

private:
    QRect normal;
};

} // namespace

namespace DesktopWindow {

void setUpPlatform()
{
    // With shared memory Qt waits for the server to say it is done with each image: with the
    // About window's clock running, 3.0 wake-ups a second instead of 1.0 (bench/startup.py idle,
    // 15 s, Qt 6.4 on Xvfb). The windows are small enough that plain transfers cost nothing
    // visible. QT_XCB_NO_MITSHM is not documented: measure again on a newer Qt.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void keepAsAuxiliary(QWidget *window)
{
    new AuxiliaryWindow(window);
}

void holdFixedSize(QWidget *window)
{
    if (Wayland::isPlatform())
        Wayland::holdFixedSize(window);
    else
        new NoFullScreen(window);
}

} // namespace DesktopWindow
