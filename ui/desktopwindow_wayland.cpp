#include "desktopwindow_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace {

// xdg-shell requires a maximized or full-screen window to take exactly the size the compositor
// configures, and weston ends the program when it does not; Qt holds a window to its minimum and
// maximum size even then, and applies the configured size before the program hears of the state.
// A window on a small screen (QT_SCALE_FACTOR 2 on 1024x768, beside weston's panel) is taller
// than a maximized one there. So the window has no size limits on Wayland: it keeps its own size
// by asking to leave such a state, and by taking its size back after any other resize.
class FixedSizeOnWayland : public DesktopWindow::WindowWatcher
{
public:
    explicit FixedSizeOnWayland(QWidget *held) : WindowWatcher(held) {}

protected:
    void windowEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!fixedSize.isValid())
                liftSizeLimits();
            break;
        case QEvent::WindowStateChange:
            if (isStretched()) {
                // Until the compositor has restored the window, its configured size holds.
                restoring = true;
                stretchedSize = {};
                // Asked once the window has been drawn in that state: weston takes a request
                // made before as one for the state the window was last drawn in, and ignores it.
                QTimer::singleShot(0, window, [this] {
                    window->setWindowState(window->windowState() &
                                           ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                });
            }
            break;
        case QEvent::Resize:
            // Only the sizes the compositor gives, not the window's own resizes.
            if (event->spontaneous() && fixedSize.isValid() && window->isVisible())
                compositorResized();
            break;
        default:
            break;
        }
    }

private:
    bool isStretched() const
    {
        return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    // Once laid out, just before the window first appears.
    void liftSizeLimits()
    {
        fixedSize = window->size();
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
        if (window->size() != fixedSize)
            QTimer::singleShot(0, window, [this] { window->resize(fixedSize); });
    }

    QSize fixedSize;
    QSize stretchedSize;
    bool restoring = false;
};

} // namespace

namespace DesktopWindow::Wayland {

bool isPlatform()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

void holdFixedSize(QWidget *window)
{
    new FixedSizeOnWayland(window);
}

} // namespace DesktopWindow::Wayland
