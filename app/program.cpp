#include "program.h"

#include "about_window/aboutwindow.h"
#include "main_window/mainwindow.h"

Program::Program(Seams outside, QObject *parent) : QObject(parent), seams(std::move(outside)) {}

Program::~Program()
{
    ending = true;
    delete currentAbout;
    delete currentMain;
}

MainWindow *Program::mainWindow() const
{
    return currentMain;
}

AboutWindow *Program::aboutWindow() const
{
    return currentAbout;
}

void Program::start()
{
    showMainWindow();
}

void Program::showMainWindow()
{
    if (!currentMain) {
        currentMain = new MainWindow(seams.showMessage);
        connect(currentMain, &MainWindow::aboutRequested, this, &Program::showAboutWindow);
        connect(currentMain, &MainWindow::exitConfirmed, this, &Program::exitProgram);
        connect(currentMain, &QObject::destroyed, this, &Program::mainWindowClosed);
    }
    currentMain->show();
    currentMain->raise();
    currentMain->activateWindow();
}

void Program::showAboutWindow()
{
    if (!currentAbout) {
        currentAbout = new AboutWindow(seams.timeOfDay);
        connect(currentAbout, &AboutWindow::okClicked, this, &Program::showMainWindow);
        connect(currentAbout, &QObject::destroyed, this, &Program::aboutWindowClosed);
    }
    currentAbout->show();
    currentAbout->raise();
    currentAbout->activateWindow();
}

void Program::exitProgram()
{
    ending = true;
    if (currentAbout)
        currentAbout->hide();
    if (currentMain)
        currentMain->hide();
    seams.quit();
}

void Program::mainWindowClosed()
{
    if (ending || (currentAbout && currentAbout->isVisible()))
        return;
    ending = true;
    delete currentAbout; // hidden: it goes with the main window
    seams.quit();
}

void Program::aboutWindowClosed()
{
    if (ending || currentMain)
        return;
    ending = true;
    seams.quit();
}
