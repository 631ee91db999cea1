#pragma once

#include "core/scale.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <array>

// The controls of the two windows, found by the names automation knows them by. find() says
// which control is missing and returns false, for QVERIFY(controls.find(window)).

// Makes a window the active one, as a click on it would. A window manager may pass the request
// over while it is busy with another window (one just hidden, say), so it is asked again.
inline bool activate(QWidget *window)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 2000))
            return true;
    }
    return false;
}

// Where a user clicks an option button: on its round indicator.
inline void choose(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Types `text` key by key, a line break as Return; keys beyond Latin-1 carry their character.
inline void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), {});
    }
}

template <typename T>
bool findControl(QObject *window, const char *name, T *&found)
{
    found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no control named %s", name);
    return found;
}

struct MainControls
{
    QGroupBox *sourceFrame = nullptr;
    QPlainTextEdit *input = nullptr;
    QPushButton *calculate = nullptr;
    QGroupBox *targetFrame = nullptr;
    QLabel *result = nullptr;
    // Indexed by Scale. The target buttons are numbered from the bottom up.
    std::array<QRadioButton *, ScaleCount> source{};
    std::array<QRadioButton *, ScaleCount> target{};
    QMenu *fileMenu = nullptr;
    QAction *exit = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *about = nullptr;

    bool find(QWidget *window)
    {
        static constexpr const char *sourceNames[] = {"Option1", "Option2", "Option3", "Option4"};
        static constexpr const char *targetNames[] = {"Option8", "Option7", "Option6", "Option5"};
        // "&", not "&&": every missing control is named, not only the first.
        bool all =
            findControl(window, "Frame2", sourceFrame) & findControl(window, "Text1", input) &
            findControl(window, "Command1", calculate) &
            findControl(window, "Frame1", targetFrame) & findControl(window, "Label1", result) &
            findControl(window, "mnuFail", fileMenu) & findControl(window, "mnuEnd", exit) &
            findControl(window, "mnuPomosh", helpMenu) & findControl(window, "mnuAbout", about);
        for (int scale = 0; scale < ScaleCount; ++scale)
            all = findControl(window, sourceNames[scale], source[scale]) &
                  findControl(window, targetNames[scale], target[scale]) & all;
        return all;
    }

    void chooseScales(Scale from, Scale to)
    {
        choose(source[int(from)]);
        choose(target[int(to)]);
    }
    void pressCalculate() { QTest::mouseClick(calculate, Qt::LeftButton); }

    // A conversion as a user makes it: the text typed into the emptied input box, the two scales
    // chosen, Calculate pressed.
    void convert(const QString &text, Scale from, Scale to)
    {
        input->clear();
        type(input, text);
        chooseScales(from, to);
        pressCalculate();
    }
};

struct AboutControls
{
    QLabel *picture = nullptr;
    QTimer *timer = nullptr;
    QLabel *credit = nullptr;
    QLineEdit *address = nullptr;
    QLabel *hours = nullptr;
    QLabel *minutes = nullptr;
    QLabel *seconds = nullptr;
    QLabel *disclaimer = nullptr;
    QPushButton *ok = nullptr;

    bool find(QWidget *window)
    {
        return findControl(window, "Picture1", picture) & findControl(window, "Timer1", timer) &
               findControl(window, "Label5", credit) & findControl(window, "Text1", address) &
               findControl(window, "Label3", hours) & findControl(window, "Label2", minutes) &
               findControl(window, "Label1", seconds) & findControl(window, "Label8", disclaimer) &
               findControl(window, "Command1", ok);
    }

    QString clock() const
    {
        return hours->text() + u':' + minutes->text() + u':' + seconds->text();
    }
};
