#include "program.h"

#include "about_window/form2.h"
#include "main_window/form1.h"

Program::Program(Platform outside, QObject *parent) : QObject(parent), platform(std::move(outside))
{}

Program::~Program()
{
    ending = true;
    delete form2;
    delete form1;
}

Form1 *Program::mainWindow() const
{
    return form1;
}

Form2 *Program::aboutWindow() const
{
    return form2;
}

void Program::start()
{
    showMainWindow();
}

void Program::showMainWindow()
{
    if (!form1) {
        form1 = new Form1(platform.showMessage);
        connect(form1, &Form1::aboutRequested, this, &Program::showAboutWindow);
        connect(form1, &Form1::exitConfirmed, this, &Program::exitProgram);
        connect(form1, &QObject::destroyed, this, &Program::mainWindowClosed);
    }
    form1->show();
    form1->raise();
    form1->activateWindow();
}

void Program::showAboutWindow()
{
    if (!form2) {
        form2 = new Form2(platform.timeOfDay);
        connect(form2, &Form2::okClicked, this, &Program::showMainWindow);
        connect(form2, &QObject::destroyed, this, &Program::aboutWindowClosed);
    }
    form2->show();
    form2->raise();
    form2->activateWindow();
}

void Program::exitProgram()
{
    ending = true;
    if (form2)
        form2->hide();
    if (form1)
        form1->hide();
    platform.quit();
}

void Program::mainWindowClosed()
{
    if (ending || (form2 && form2->isVisible()))
        return;
    ending = true;
    delete form2; // hidden: it goes with the main window
    platform.quit();
}

void Program::aboutWindowClosed()
{
    if (ending || form1)
        return;
    ending = true;
    platform.quit();
}
