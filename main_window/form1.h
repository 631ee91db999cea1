#pragma once

#include "main_window/showmessage.h"

#include <QMainWindow>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The main window: the input box, the source and target scale groups, the Calculate button and
// the result label. It converts on its own; the About and Exit commands it hands up to whoever
// made it (aboutRequested, exitConfirmed). Every message box goes through the ShowMessage it is
// given. It deletes itself when closed.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(ShowMessage messages, QWidget *parent = nullptr);

signals:
    void aboutRequested();
    void exitConfirmed();

private:
    void CheckSameCelsius();
    void CheckSameFahrenheit();
    void CheckSameKelvin();
    void CheckSameReaumur();
    void Command1_Click();
    void mnuAbout_Click();
    void mnuEnd_Click();
    void Text1_Change();
    void Form_Load();

    void createControls();
    void createMenus();
    void takeSnapshot();
    void reportIfSame(qint16 from, qint16 to);
    void showResult(const QString &text);
    int ask(QStringView text, int style);

    ShowMessage showMessage;

    // The selections as the last Calculate found them: -1 selected, 0 not.
    qint16 fromCelsius = 0;
    qint16 fromFahrenheit = 0;
    qint16 fromKelvin = 0;
    qint16 fromReaumur = 0;
    qint16 toCelsius = 0;
    qint16 toFahrenheit = 0;
    qint16 toKelvin = 0;
    qint16 toReaumur = 0;

    QGroupBox *Frame2 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option8 = nullptr;
    QLabel *Label1 = nullptr;
    QButtonGroup *sourceGroup = nullptr;
    QButtonGroup *targetGroup = nullptr;
    QAction *mnuEnd = nullptr;
    QAction *mnuAbout = nullptr;
};
