#pragma once

class QAccessibleInterface;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QWidget;

// Each adaptation's views, for the one factory (accessibleviews.cpp): this program's view of the
// control, or nullptr where it is not one the adaptation is for, and Qt's own view stands.
namespace AccessibleViews {

// radiogroups.cpp: an option button in a titled frame, which is its group.
QAccessibleInterface *groupedRadioButton(QRadioButton *button);
QAccessibleInterface *radioGroup(QGroupBox *frame);

// menubar.cpp: every menu bar, its entries, and the items of its menus that have a shortcut.
QAccessibleInterface *menuBar(QMenuBar *bar);
QAccessibleInterface *menuAction(QAction *action);

// accessibleaddressbox.cpp: a line edit its window marked with readAsAddress().
QAccessibleInterface *addressBox(QLineEdit *box);

// announce.cpp: the notice announce() shows, before Qt 6.8.
QAccessibleInterface *spokenNotice(QWidget *widget);

} // namespace AccessibleViews
