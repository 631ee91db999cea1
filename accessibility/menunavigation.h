#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;
class QWidget;

// How the keyboard moves through a window's menus, so that a screen reader follows it there and
// names each menu as it opens; made once the window's menus are in its menu bar. Qt hands the
// focus back to the window's control between two open menus, and chooses the first item of a
// menu opened with Right or Left: a screen reader said a control, or the item and not the menu.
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
