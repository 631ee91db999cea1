#pragma once

#include "core/scale.h"
#include "ui/desktoptext.h"
#include "ui/messagebox.h"

#include <QMainWindow>

#include <optional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The main window: the input box, the source and target scale groups, the Calculate button and
// the result label. It converts on its own; the About and Exit commands it hands up to whoever
// made it (aboutRequested, exitConfirmed). Every message box goes through the ShowMessage it is
// given, from the event loop after the command that asked for it has returned. It deletes itself
// when closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ShowMessage messages, QWidget *parent = nullptr);

    // The input box, in the screen's coordinates: where the user works, which another window
    // should leave in reach.
    QRect inputArea() const;

signals:
    void aboutRequested();
    void exitConfirmed();

private:
    void createControls();
    void createMenus();

    void calculate();
    void warnIfLong();
    void confirmExit();
    void showResult(const QString &text, Scale scale);
    QString spokenResult(const QString &text, Scale scale) const;
    using AnswerHandler = std::function<void(QMessageBox::StandardButton)>;
    void showMessageLater(const QString &text, QMessageBox::Icon icon,
                          QMessageBox::StandardButtons buttons, AnswerHandler then = {});
    std::optional<Scale> chosenScale(const QButtonGroup *buttons) const;

    ShowMessage showMessage;
    // The desktop's font and the layout's scale for it, as they were when the window was made.
    const DesktopText desktopText;

    QPlainTextEdit *input = nullptr;
    QPushButton *calculateButton = nullptr;
    QButtonGroup *sourceButtons = nullptr;
    QButtonGroup *targetButtons = nullptr;
    QLabel *resultLabel = nullptr;
    // The long-input warning is open or waiting to open: further changes add no second box.
    bool warningShown = false;
};
