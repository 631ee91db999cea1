#pragma once

#include "conversion/clock.h"

#include <QWidget>

class QLabel;
class QTimer;

// The About window: the thermometer picture, the credit line, the author's address, a running
// clock and the disclaimer. The clock starts from the time of day when the window is made and
// then counts the ticks of its timer, shown or hidden, until the window is closed; the window
// deletes itself then. Its OK button hides it and asks for the main window (okClicked); shown
// again, it comes back where the user left it. On X11 it keeps out of the task bar.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(TimeOfDay now, QWidget *parent = nullptr);

signals:
    void okClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    void startClock();
    void tick();
    void acceptAndHide();
    ClockFace clockFace() const;
    void showClock(const ClockFace &clock);

    TimeOfDay timeOfDay;

    QTimer *clockTimer = nullptr;
    QLabel *hoursLabel = nullptr;
    QLabel *minutesLabel = nullptr;
    QLabel *secondsLabel = nullptr;
};
