#pragma once

class QAccessibleInterface;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

// Each adaptation's views, for the one factory (accessibleviews.cpp): this program's view of the
// control, or nullptr where it is not one the adaptation is for, and Qt's own view stands.
namespace AccessibleViews {

// scalegroups.cpp: the main window's client area, its source frame, the scale buttons and
// «Посчитать», known by the window's names for them.
QAccessibleInterface *clientArea(QWidget *client);
QAccessibleInterface *sourceFrame(QGroupBox *frame);
QAccessibleInterface *scaleButton(QRadioButton *button);
QAccessibleInterface *calculateButton(QPushButton *button);

// menubar.cpp: every menu bar, its entries, and the items of its menus that have a shortcut.
QAccessibleInterface *menuBar(QMenuBar *bar);
QAccessibleInterface *menuAction(QAction *action);

// addressbox.cpp: the About window's address box, known by its class.
QAccessibleInterface *addressBox(QLineEdit *box);

// spoken.cpp: the notice announce() shows, before Qt 6.8.
QAccessibleInterface *spokenNotice(QWidget *widget);

} // namespace AccessibleViews
