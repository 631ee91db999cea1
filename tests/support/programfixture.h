#pragma once

#include "about_window/aboutwindow.h"
#include "app/program.h"
#include "main_window/mainwindow.h"
#include "support/controls.h"
#include "support/messagerecorder.h"

#include <QApplication>
#include <QTest>
#include <QTime>

// The whole program with recorders in its seams: message boxes are answered from a queue, the
// time of day is `now`, and quitting counts in `quits`.
struct ProgramFixture
{
    MessageRecorder messages;
    QTime now;
    int quits = 0;
    Program *program = nullptr;
    MainControls main;
    AboutControls about;

    MainWindow *mainWindow() const { return program->mainWindow(); }
    AboutWindow *aboutWindow() const { return program->aboutWindow(); }

    // Starts the program afresh, the time of day at `time`, and waits for its main window.
    bool start(QTime time = QTime(10, 0, 0))
    {
        messages = {};
        now = time;
        quits = 0;
        main = {};
        about = {};
        program = new Program({messages.seam(), [this] { return now; }, [this] { ++quits; }});
        program->start();
        return QTest::qWaitForWindowExposed(mainWindow()) && main.find(mainWindow());
    }

    // Ends it, and says whether any window was left behind.
    bool stop()
    {
        delete program;
        program = nullptr;
        processDeletes();
        return QApplication::topLevelWidgets().isEmpty();
    }

    // F1 in the main window, as a user presses it.
    bool pressF1()
    {
        if (!mainWindow())
            return false;
        if (!activate(mainWindow()))
            return false;
        QTest::keyClick(mainWindow(), Qt::Key_F1);
        return aboutWindow() && QTest::qWaitForWindowExposed(aboutWindow()) &&
               about.find(aboutWindow());
    }

    // Delivers timer events to the clock's timer as its interval passing would.
    bool tick(int times = 1)
    {
        if (!about.timer || !about.timer->isActive())
            return false;
        for (int i = 0; i < times; ++i) {
            QTimerEvent event(about.timer->timerId());
            QCoreApplication::sendEvent(about.timer, &event);
        }
        return true;
    }

    // Looks the main window's controls up again, after it was loaded afresh.
    bool findMain() { return mainWindow() && main.find(mainWindow()); }

    // Closed windows delete themselves later; let those deletions happen now.
    static void processDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
