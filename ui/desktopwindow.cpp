/*
 * Forwards each DesktopWindow call to one Platform, Wayland's where Qt's platform name starts with
 * "wayland" and X11's otherwise, chosen on the first call and kept from then on.
 */
#include "desktopwindow.h"

#include "desktopwindow_p.h"

#include <QGuiApplication>

namespace DesktopWindow {

namespace {

// Chosen at the first call, once the application knows its platform.
const Platform &platform()
{
    static const Platform &chosen =
        QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")) ? wayland()
                                                                                 : x11();
    return chosen;
}

} // namespace

void setUpPlatform()
{
    // Goes to the X11 part directly, not through platform(), since it runs before the application
    // is made.
    X11::setUpPlatform();
}

QRect availableArea(const QScreen *screen)
{
    return platform().availableArea(screen);
}

void keepAsAuxiliary(QWidget *window)
{
    platform().keepAsAuxiliary(window);
}

void holdFixedSize(QWidget *window)
{
    platform().holdFixedSize(window);
}

} // namespace DesktopWindow
