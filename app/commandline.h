#pragma once

#include <optional>

// What Калорикон settles before its QApplication exists, since Qt aborts there when no window
// can be opened: --help and --version, a wrong option, and the lack of a graphical session,
// each answered on the terminal. Returns the exit code when the program must stop here.
// Qt's own options (-platform, -display, -style…) are left for QApplication to read.
std::optional<int> handleCommandLine(int argc, char **argv);
