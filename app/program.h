#pragma once

#include "about_window/clock.h"
#include "main_window/showmessage.h"

#include <QObject>
#include <QPointer>

class Form1;
class Form2;

// What the program takes from the outside world. main() wires the real things; tests wire
// recorders, so that no test waits on a message box, the time of day or a real exit.
struct Platform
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
    explicit Program(Platform outside, QObject *parent = nullptr);
    ~Program() override;

    void start();

    Form1 *mainWindow() const;
    Form2 *aboutWindow() const;

private:
    void showMainWindow();
    void showAboutWindow();
    void exitProgram();
    void mainWindowClosed();
    void aboutWindowClosed();

    Platform platform;
    QPointer<Form1> form1;
    QPointer<Form2> form2;
    bool ending = false;
};
