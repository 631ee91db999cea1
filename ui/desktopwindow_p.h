#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>

class QScreen;

// The display platforms' parts of DesktopWindow, each in a file of its own
// (desktopwindow_x11.cpp, desktopwindow_wayland.cpp) behind one interface; desktopwindow.cpp
// chooses one, once.

namespace DesktopWindow {

// What a window needs of the desktop it is on.
class Platform
{
public:
    virtual ~Platform() = default;
    virtual QRect availableArea(const QScreen *screen) const = 0;
    virtual void keepAsAuxiliary(QWidget *window) const = 0;
    virtual void holdFixedSize(QWidget *window) const = 0;
};

// X11, and every platform but native Wayland: there its parts find no X server and do nothing.
const Platform &x11();
const Platform &wayland();

namespace X11 {
// Before the application is made: prefers X11, and sends window images without shared memory.
void setUpPlatform();
} // namespace X11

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

    bool isStretched() const { return window->windowState() & Stretched; }

    static constexpr Qt::WindowStates Stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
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
