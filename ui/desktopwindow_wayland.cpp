#include "desktopwindow_p.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

namespace DesktopWindow::Wayland {

bool isPlatform()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// Qt holds a window to its minimum and maximum size even where the compositor has configured it
// maximized or full screen, and applies that size before the program hears of the state: a
// window on a small screen (scaled by 2 on 1024x768, beside weston's panel) is taller than a
// maximized one there. The window's own size is then kept by the watcher alone.
void liftSizeLimits(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace DesktopWindow::Wayland
