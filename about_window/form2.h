#pragma once

#include "about_window/clock.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The About window: the thermometer picture, the credit line, the author's address, a running
// clock and the disclaimer. The clock starts from the time of day when the window is made and
// then counts the ticks of Timer1, shown or hidden, until the window is closed; the window
// deletes itself then. Its OK button hides it and asks for the main window (okClicked).
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(TimeOfDay now, QWidget *parent = nullptr);

signals:
    void okClicked();

private:
    void Command1_Click();
    void Form_Load();
    void Timer1_Timer();

    void createControls();
    ClockFace clockFace() const;
    void showClock(const ClockFace &clock);

    TimeOfDay timeOfDay;

    QLabel *Picture1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *Command1 = nullptr;
};
