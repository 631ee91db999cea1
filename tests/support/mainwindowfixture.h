#pragma once

#include "main_window/mainwindow.h"
#include "support/controls.h"
#include "support/messagerecorder.h"

#include <QPointer>

// The main window on its own, made afresh for each test, its message boxes recorded and answered
// from a queue (ProgramFixture is the same for the whole program).
struct MainWindowFixture
{
    MessageRecorder messages;
    QPointer<MainWindow> window;
    MainControls controls;

    // Makes the window, shows it and makes it the active one, its recorder emptied, under the
    // application's font as it is now. For QVERIFY(fixture.start()).
    bool start()
    {
        messages = {};
        window = new MainWindow(messages.seam());
        window->show();
        return activate(window) && controls.find(window);
    }

    void stop() { delete window; }
};
