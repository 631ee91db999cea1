#pragma once

class QMenuBar;

// Has a screen reader meet the entries of `menuBar` («Файл», «Помощь») as the menus they open:
// Qt reports them as menu items, so Orca said «Файл» where other programs' menu bars say that a
// menu is there. Only this menu bar is told so; its menus and their items stay Qt's own, but for
// an item with a shortcut, whose shortcut is said with it («О программе F1»).
void speakEntriesAsMenus(QMenuBar *menuBar);
