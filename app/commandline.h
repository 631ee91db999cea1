#pragma once

#include <optional>

class QTranslator;

// What Калорикон settles before its QApplication exists, since Qt aborts there when no window
// can be opened: --help and --version, a wrong option, and the lack of a graphical session,
// each answered on the terminal. Returns the exit code when the program must stop here.
// Qt's own options (-platform, -display, -style…) are left for QApplication to read. Its
// messages are in Qt's Russian texts, loaded once by the caller for the windows as well.
std::optional<int> handleCommandLine(int argc, char **argv, QTranslator &qtTexts);
