#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;
class QWidget;

// How the keyboard moves through a window's menus, so that a screen reader follows it there and
// names each menu as it opens; made once the window's menus are in its menu bar. Works around
// Qt 6.4 and 6.8 handing the focus back to the window's control between two open menus, and
// choosing the first item of a menu opened with Right or Left, so that Orca 43 and 48 said a
// control of the window, or only the item and not which menu had opened (heard with both).
class MenuNavigation : public QObject
{
public:
    explicit MenuNavigation(QMainWindow *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepFocusInMenus(QMenu *menu);

    QMainWindow *window;
    // Where the focus goes back to once the menus close.
    QPointer<QWidget> focusBeforeMenus;
};
