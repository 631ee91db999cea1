#pragma once

#include <QRect>

class QScreen;
class QWidget;

// What the windows ask of the desktop beyond Qt's widgets, in one place: which display platform
// the program runs on, and the About window's way of keeping out of the task bar and coming back
// where it was left. The X11 parts (desktopwindow_x11.cpp) do nothing on other platforms; native
// Wayland has its own (desktopwindow_wayland.cpp).
namespace DesktopWindow {

// Prefers X11 where an X server is there, XWayland on a Wayland desktop included: the task-bar
// state and the placing of windows need it, and native Wayland lets no program place its
// windows. An explicit QT_QPA_PLATFORM or -platform still wins. On X11, window images go to
// the server without shared memory. Call before the application is made.
void setUpPlatform();

// Where windows may lie on `screen`, in its logical pixels: its available area, less its task bars.
// Native Wayland tells a program nothing of the desktop's panels (weston's and GNOME's 32 pixels
// at the top, KDE's 44 at the bottom), so there room is left for one.
QRect availableArea(const QScreen *screen);

// Makes `window` an auxiliary window: left out of the task bar and the pager, and shown again
// exactly where it was when it was hidden.
void keepAsAuxiliary(QWidget *window);

// Keeps a fixed-size window at its size. On X11 a window manager's full-screen command is
// declined at once, as maximizing is never offered. On native Wayland Qt draws the title bar
// itself, with maximize and minimize buttons whatever the window's flags say, and a compositor
// may maximize any window (weston: Super+Shift+M); xdg-shell then requires the window to take
// the size it is given, or the compositor ends the connection. So there the window has no size
// limits, follows such a size for the moment it must, asks at once to be restored, and goes back
// to its own size, as it does after being resized by its border.
void holdFixedSize(QWidget *window);

} // namespace DesktopWindow
