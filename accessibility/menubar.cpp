// How a screen reader meets the menu bar: its entries («Файл», «Помощь») as the menus they
// open, and an item with a shortcut said with it («О программе F1»); the menus and their other
// items stay Qt's own. Qt reports an entry as a menu item, said as a bare «Файл», and a shortcut
// as the whole key path, which a screen reader does not say.

#include "accessibility/views_p.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// «&Файл» as said: an ampersand marks the letter after it, two stand for one.
QString withoutMnemonic(const QString &caption)
{
    QString said;
    said.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        said.append(caption[i]);
    }
    return said;
}

// An entry of the menu bar: a menu, named by its title, whose one child is the menu it opens (the
// menu names it as its parent already). Qt's own interface for the entry is a menu item, which
// the AT-SPI bridge cannot call a menu; its popup menu is the nearest role it has.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuEntry(QMenuBar *menuBar, QAction *entry) : bar(menuBar), action(entry) {}

    bool isValid() const override { return bar && action && action->menu(); }
    QObject *object() const override { return action; }
    QWindow *window() const override { return bar ? bar->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar);
    }
    int childCount() const override { return isValid() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(action->menu())
                                       : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return isValid() && child && child->object() == action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && action ? withoutMnemonic(action->text()) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = bar->actionGeometry(action);
        return place.translated(bar->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::PopupMenu; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focused = bar->activeAction() == action;
        state.invisible = !bar->isVisible() || !action->isVisible();
        state.disabled = !action->isEnabled();
        state.hasPopup = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Opened as a click on it opens it.
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() && isValid())
            bar->setActiveAction(action);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenuBar> bar;
    QPointer<QAction> action;
};

// The menu bar with those entries as its children: Qt's own counts only menu items and separators
// as its children, and an entry that is a menu would fall out of its tree.
class AccessibleMenuBar : public QAccessibleWidget
{
public:
    explicit AccessibleMenuBar(QMenuBar *menuBar) : QAccessibleWidget(menuBar, QAccessible::MenuBar)
    {}

    int childCount() const override { return int(menuBar()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> entries = menuBar()->actions();
        if (index < 0 || index >= entries.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(entries.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menuBar()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                     : -1;
    }

private:
    QMenuBar *menuBar() const { return static_cast<QMenuBar *>(widget()); }
};

QMenuBar *menuBarOfEntry(QAction *action)
{
    if (!action || !action->menu())
        return nullptr;
    for (QObject *shownIn : action->associatedObjects()) {
        if (auto *menuBar = qobject_cast<QMenuBar *>(shownIn))
            return menuBar;
    }
    return nullptr;
}

// An item of one of those menus that has a shortcut, «О программе» with F1: Qt's own item gives
// the shortcut as the whole key path, which Orca does not say, so that F1 went unheard. Here it
// is the accelerator, the third of AT-SPI's "mnemonic;key path;accelerator", which Orca says
// after the item: «О программе F1». The rest is as Qt's item has it.
class AccessibleShortcutItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleShortcutItem(QMenu *owner, QAction *item) : menu(owner), action(item) {}

    bool isValid() const override { return menu && action; }
    QObject *object() const override { return action; }
    QWindow *window() const override { return menu ? menu->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (!action)
            return {};
        if (type == QAccessible::Name)
            return withoutMnemonic(action->text());
        if (type == QAccessible::Accelerator)
            return action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.focused = menu->activeAction() == action;
        state.invisible = !menu->isVisible() || !action->isVisible();
        state.offscreen = state.invisible;
        state.disabled = !action->isEnabled();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && action->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid() && action->isEnabled())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        if (!action || action->shortcut().isEmpty())
            return {};
        return {QString(), QString(), action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

// The menu of a menu bar that shows `action`, which has a shortcut; a context menu's items stay
// Qt's own.
QMenu *menuOfShortcutItem(QAction *action)
{
    if (!action || action->menu() || action->shortcut().isEmpty())
        return nullptr;
    for (QObject *shownIn : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(shownIn);
        if (menu && menuBarOfEntry(menu->menuAction()))
            return menu;
    }
    return nullptr;
}

} // namespace

namespace AccessibleViews {

QAccessibleInterface *menuBar(QMenuBar *bar)
{
    return bar ? new AccessibleMenuBar(bar) : nullptr;
}

QAccessibleInterface *menuAction(QAction *action)
{
    if (QMenuBar *bar = menuBarOfEntry(action))
        return new AccessibleMenuEntry(bar, action);
    if (QMenu *menu = menuOfShortcutItem(action))
        return new AccessibleShortcutItem(menu, action);
    return nullptr;
}

} // namespace AccessibleViews
