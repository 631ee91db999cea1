#include "desktopwindow_p.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>

namespace {

// Qt draws the title bar itself on native Wayland, with maximize and minimize buttons whatever
// the window's flags say, and a compositor may maximize any window (weston: Super+Shift+M).
// xdg-shell then requires the window to take exactly the size configured, or the compositor ends
// the connection. So the window has no size limits here, follows such a size for the moment it
// must, asks at once to be restored, and takes its own size back once the compositor has let it
// go, as it does after being resized by its border.
class HeldAtOwnSize : public DesktopWindow::WindowWatcher
{
public:
    using WindowWatcher::WindowWatcher;

protected:
    void windowEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!ownSize.isValid()) {
                ownSize = window->size();
                liftSizeLimits();
            }
            break;
        case QEvent::Resize:
            if (window->isVisible() && event->spontaneous())
                compositorResized();
            break;
        case QEvent::WindowStateChange:
            if (isStretched()) {
                restoring = true;
                stretchedSize = {};
                // Asked from the event loop, once Qt is done with the state and the window has
                // been drawn in it: weston takes a request made before as one for the state the
                // window was last drawn in, and ignores it.
                QTimer::singleShot(0, window, [this] {
                    window->setWindowState(window->windowState() & ~Stretched);
                });
            }
            break;
        default:
            break;
        }
    }

private:
    // Qt holds a window to its minimum and maximum size even where the compositor has configured
    // it maximized or full screen, and applies that size before the program hears of the state: a
    // window on a small screen (scaled by 2 on 1024x768, beside weston's panel) is taller than a
    // maximized one there.
    void liftSizeLimits()
    {
        if (QLayout *layout = window->layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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

    QSize ownSize;       // as first shown
    QSize stretchedSize; // as configured while stretched
    bool restoring = false;
};

class WaylandPlatform : public DesktopWindow::Platform
{
public:
    // A Wayland client is told nothing of the desktop's panels (weston's and GNOME's 32 pixels at
    // the top, KDE's 44 at the bottom), so room is left for the tallest.
    QRect availableArea(const QScreen *screen) const override
    {
        constexpr int PanelRoom = 48; // logical pixels
        return screen->availableGeometry().adjusted(0, 0, 0, -PanelRoom);
    }

    // Nothing to do: a Wayland client can neither leave the task bar nor place its windows.
    void keepAsAuxiliary(QWidget *) const override {}

    void holdFixedSize(QWidget *window) const override { new HeldAtOwnSize(window); }
};

} // namespace

namespace DesktopWindow {

const Platform &wayland()
{
    static const WaylandPlatform platform;
    return platform;
}

} // namespace DesktopWindow
