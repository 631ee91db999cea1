#pragma once

class QLineEdit;

// Has Qt hand a screen reader this program's own view of the controls where Qt's view says them
// wrong. Each view is found by the control's type, its name or its frame, never by its caption:
// Qt makes a control's view once, the first time it is asked for it, and it asks as a caption is
// set; so a control is given its caption only after its name and its frame's title.
//
//   radiogroups.cpp  option buttons in a titled frame, said without the frame's title
//   menubar.cpp      the menu bar's entries as menus, F1 said with «О программе»
//   accessibleaddressbox.cpp  the About window's address as one run of text
//   announce.cpp     a notice said at once, where Qt has no announcement (before 6.8)
//
// Installs the one factory, once; each window calls it before it makes its controls.
void installAccessibleViews();

// Has a screen reader read `box` as an address: its whole text as one run. A window calls it for
// its own box, before the box is given its text.
void readAsAddress(QLineEdit *box);
