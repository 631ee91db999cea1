#include "menunavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

MenuNavigation::MenuNavigation(QMainWindow *mainWindow) : QObject(mainWindow), window(mainWindow)
{
    for (QAction *entry : window->menuBar()->actions()) {
        if (QMenu *menu = entry->menu()) {
            keepFocusInMenus(menu);
            menu->installEventFilter(this);
        }
    }
}

// Moving from one open menu to the next, Qt hands the focus back to the window's control for a
// moment, and a screen reader follows it out of the menus: after «Помощь» and «О программе» it
// said «Исходная температура». While a menu is open the menu bar holds the focus instead, which
// Qt does not announce, and the control has it back once the last menu has closed.
void MenuNavigation::keepFocusInMenus(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] {
        QWidget *focused = QApplication::focusWidget();
        if (focused && focused != window->menuBar() && focused->window() == window) {
            focusBeforeMenus = focused;
            window->menuBar()->setFocus(Qt::MenuBarFocusReason);
        }
    });
    // Checked once Qt is done: a menu closes before the next one opens. The window's own focus,
    // not the application's: an item that opens the About window may have made that the active
    // window by now, and the menu bar kept as this window's focus would take the keyboard when
    // the user comes back, silent and unnamed (icewm, О программе from the menu). Queued on the
    // window, among the window's own calls.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            window,
            [this] {
                if (QApplication::activePopupWidget() || !focusBeforeMenus)
                    return;
                if (window->focusWidget() == window->menuBar())
                    focusBeforeMenus->setFocus(Qt::PopupFocusReason);
                focusBeforeMenus = nullptr;
            },
            Qt::QueuedConnection);
    });
}

// Right and Left open the next menu as F10 opens the first one: the menu named, none of its
// items chosen until Down. Qt chose the first item at once, and Orca, told of the item straight
// after the menu, said only the item and never which menu had opened.
bool MenuNavigation::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const QAction *chosen = menu->activeAction();
    if ((key != Qt::Key_Right && key != Qt::Key_Left) || (chosen && chosen->menu()))
        return QObject::eventFilter(watched, event);
    QMenuBar *menuBar = window->menuBar();
    const QList<QAction *> entries = menuBar->actions();
    const qsizetype here = entries.indexOf(menu->menuAction());
    if (here < 0)
        return QObject::eventFilter(watched, event);
    const qsizetype step = (key == Qt::Key_Right) != menu->isRightToLeft() ? 1 : -1;
    for (qsizetype next = here + step;; next += step) {
        QAction *entry = entries.at((next % entries.size() + entries.size()) % entries.size());
        if (entry == menu->menuAction())
            break;
        if (entry->isVisible() && entry->isEnabled() && entry->menu()) {
            menuBar->setActiveAction(entry);
            break;
        }
    }
    return true;
}
