#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

#include <optional>

// The two platforms' parts of DesktopWindow, each in a file of its own (desktopwindow_x11.cpp,
// desktopwindow_wayland.cpp); desktopwindow.cpp holds what they share, and chooses.

namespace DesktopWindow {

// Watches a window's events without taking any of them. A child of the window, it goes with it.
class WindowWatcher : public QObject
{
public:
    explicit WindowWatcher(QWidget *watched) : QObject(watched), window(watched)
    {
        watched->installEventFilter(this);
    }

protected:
    virtual void windowEvent(QEvent *event) = 0;

    QWidget *const window;

private:
    bool eventFilter(QObject *watched, QEvent *event) final
    {
        if (watched == window)
            windowEvent(event);
        return false;
    }
};

} // namespace DesktopWindow

namespace DesktopWindow::X11 {

// Prefers X11 where an X server is there, and sends window images without shared memory.
void setUpPlatform();

// Leaves the window out of the task bar and the pager, and shows it again where it was hidden.
void keepAsAuxiliary(QWidget *window);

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
std::optional<Place> place(QWidget *window);

// Puts the unmapped window back where it was.
void restore(QWidget *window, const Place &place);

// Asks the window manager to leave the window out of the task bar and the pager.
void keepOutOfTaskBar(QWidget *window);

} // namespace DesktopWindow::X11

namespace DesktopWindow::Wayland {

bool isPlatform();

// Lifts a fixed-size window's size limits, which a compositor's maximized size must override.
void liftSizeLimits(QWidget *window);

} // namespace DesktopWindow::Wayland
