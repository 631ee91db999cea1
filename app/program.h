#pragma once

#include "core/clock.h"
#include "ui/messagebox.h"

#include <QObject>
#include <QPointer>

class AboutWindow;
class MainWindow;

// What the program takes from the outside world. main() wires the real things; tests wire
// recorders, so that no test waits on a message box, the time of day or a real exit.
struct Seams
{
    ShowMessage showMessage;
    TimeOfDay timeOfDay;
    std::function<void()> quit;
};

// The lifetime of the two windows. The main window comes first; the About window is made on
// the first About command and kept, hidden, after OK. Closing a window unloads it; the program
// ends when no window is showing (a hidden About window goes with the last one), or at once on
// a confirmed Exit.
class Program : public QObject
{
    Q_OBJECT

public:
    explicit Program(Seams outside, QObject *parent = nullptr);
    ~Program() override;

    void start();

    MainWindow *mainWindow() const;
    AboutWindow *aboutWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useDesktopText();
    void showMainWindow();
    void showAboutWindow();
    void exitProgram();
    void mainWindowClosed();
    void aboutWindowClosed();

    Seams seams;
    // The windows while they are loaded; null once closed.
    QPointer<MainWindow> currentMain;
    QPointer<AboutWindow> currentAbout;
    bool ending = false;
};
