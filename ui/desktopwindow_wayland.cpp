#include "desktopwindow_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace {

// Qt 6.4's Wayland plugin holds a window to its maximum size even when the compositor has
// configured it maximized or full screen, and weston ends the program for a maximized window
// whose size is not the one configured. So the window has no maximum size there; it keeps its
// own size by asking to leave such a state and by taking its size back after a resize.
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
                liftMaximumSize();
            break;
        case QEvent::WindowStateChange:
            if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
                // Until the compositor has restored the window, its configured size holds.
                restoring = true;
                // Asked once the window has been drawn in that state: weston takes a request
                // made before as one for the state the window was last drawn in, and ignores it.
                QTimer::singleShot(0, window, [this] {
                    window->setWindowState(window->windowState() &
                                           ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                });
            }
            break;
        case QEvent::Resize:
            if (!fixedSize.isValid() || !window->isVisible())
                break;
            if (window->size() == fixedSize)
                restoring = false;
            else if (!restoring)
                window->resize(fixedSize);
            break;
        default:
            break;
        }
    }

private:
    // Once laid out, just before the window first appears.
    void liftMaximumSize()
    {
        fixedSize = window->size();
        if (QLayout *layout = window->layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        window->setMinimumSize(fixedSize);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QSize fixedSize;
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
