#pragma once

class QWidget;

// Asks the window manager to leave `window` out of the task bar and the pager. Qt has no such
// flag: Qt::Tool only makes a utility window, which task bars list all the same. Call it while
// the window is about to be mapped (from its show event): the window manager drops the state
// whenever the window is hidden, and Qt keeps states it finds on the window as it maps it.
// Does nothing where the platform is not X11.
void keepOutOfTaskBar(QWidget *window);
