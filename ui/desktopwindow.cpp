#include "desktopwindow.h"

#include "desktopwindow_p.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Keeps a fixed-size window at its own size and place against a window manager's or
// compositor's full screen or maximize: the window asks at once to leave that state, and goes
// back to its own size. On X11 a window manager's full-screen command (in the window menus of
// icewm and xfwm4, whatever the size hints say) would stretch the layout over the screen, the
// controls in its corner; the window goes back where it was, as Qt would put it where it last
// saw it go full screen by its own doing. On Wayland xdg-shell requires the stretched window to
// take exactly the size configured (weston ends the program otherwise), so the window has no
// size limits there and takes its size back only once the compositor has let it go.
class HeldAtOwnSize : public DesktopWindow::WindowWatcher
{
public:
    HeldAtOwnSize(QWidget *held, bool onWayland) : WindowWatcher(held), followsCompositor(onWayland)
    {}

protected:
    void windowEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (followsCompositor && !ownSize.isValid()) {
                ownSize = window->size();
                DesktopWindow::Wayland::liftSizeLimits(window);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!window->isVisible())
                break;
            if (followsCompositor) {
                if (event->type() == QEvent::Resize && event->spontaneous())
                    compositorResized();
            } else if (!isStretched() && window->size() == window->minimumSize()) {
                // At its own size only: a stretched size and place come before or after the
                // state, as the window manager sends them.
                normal = window->geometry();
            }
            break;
        case QEvent::WindowStateChange:
            if (isStretched()) {
                restoring = true;
                stretchedSize = {};
                // Asked from the event loop, once Qt is done with the state and the window has
                // been drawn in it: weston takes a request made before as one for the state the
                // window was last drawn in, and ignores it.
                QTimer::singleShot(0, window, [this] { leaveStretchedState(); });
            }
            break;
        default:
            break;
        }
    }

private:
    static constexpr Qt::WindowStates Stretched = Qt::WindowMaximized | Qt::WindowFullScreen;

    bool isStretched() const { return window->windowState() & Stretched; }

    void leaveStretchedState()
    {
        window->setWindowState(window->windowState() & ~Stretched);
        if (!followsCompositor && normal.isValid())
            window->setGeometry(normal);
    }

    // While restoring, the first size other than the stretched one is the compositor's answer to
    // the request to leave that state; from then on, any other size is taken back.
    void compositorResized()
    {
        if (restoring) {
            if (!stretchedSize.isValid())
                stretchedSize = window->size();
            if (window->size() == stretchedSize)
                return;
            restoring = false;
        }
        if (window->size() != ownSize)
            QTimer::singleShot(0, window, [this] { window->resize(ownSize); });
    }

    const bool followsCompositor;
    QRect normal;        // X11: where the window was at its own size
    QSize ownSize;       // Wayland: its size as first shown
    QSize stretchedSize; // Wayland: the size it was configured with while stretched
    bool restoring = false;
};

} // namespace

namespace DesktopWindow {

QRect availableArea(const QScreen *screen)
{
    constexpr int PanelRoom = 48; // logical pixels: the tallest of the panels above
    const QRect available = screen->availableGeometry();
    return Wayland::isPlatform() ? available.adjusted(0, 0, 0, -PanelRoom) : available;
}

void setUpPlatform()
{
    X11::setUpPlatform();
}

void keepAsAuxiliary(QWidget *window)
{
    X11::keepAsAuxiliary(window);
}

void holdFixedSize(QWidget *window)
{
    new HeldAtOwnSize(window, Wayland::isPlatform());
}

} // namespace DesktopWindow
