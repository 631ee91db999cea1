#pragma once

#include "core/clock.h"
#include "ui/desktoptext.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The About window: the thermometer picture, the credit line, the author's address, a running
// clock and the disclaimer. The clock starts from the time of day when the window is made and
// then counts the ticks of its timer, shown or hidden, until the window is closed; the window
// deletes itself then. Its OK button, Return or Escape hide it and ask for the main window
// (okClicked); shown again, it comes back where the user left it. A dialog to screen readers, but
// a window of its own to the window manager, owned by none: the user may put the main window in
// front of it. It keeps out of the task bar.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(TimeOfDay now, QWidget *parent = nullptr);

signals:
    void okClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void startClock();
    void tick();
    ClockFace clockFace() const;
    void showClock(const ClockFace &clock);

    TimeOfDay timeOfDay;
    // The desktop's font and the layout's scale for it, as they were when the window was made.
    const DesktopText desktopText;

    QTimer *clockTimer = nullptr;
    QLabel *hoursLabel = nullptr;
    QLabel *minutesLabel = nullptr;
    QLabel *secondsLabel = nullptr;
    QPushButton *okButton = nullptr;
};
