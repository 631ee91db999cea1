#include "program.h"

#include "about_window/aboutwindow.h"
#include "about_window/aboutwindowlayout.h"
#include "main_window/mainwindow.h"
#include "main_window/mainwindowlayout.h"
#include "ui/desktoptext.h"
#include "ui/desktopwindow.h"
#include "ui/onscreen.h"
#include "ui/visiblecontrolsstyle.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace {

constexpr int WindowGap = 8; // pixels between the windows' frames

// A new About window opens beside the main window, right of it or else left of it, where the
// screen has room for it whole, so that it covers nothing the user is working on. Where there is
// no such room it still opens whole on the screen, leaving the main window's title bar, menus
// and input box in reach. Its frame is taken to be as thick as the main window's, which is as far
// as anything is known before the window manager has framed it.
void placeBeside(QWidget *about, const MainWindow *main)
{
    QRect mainFrame = main->frameGeometry();
    if (!mainFrame.contains(main->geometry()))
        mainFrame = main->geometry(); // a frame Qt has not made out (kwin's, at times)
    const QSize frameSize =
        about->size() + (mainFrame.size() - main->size()); // the same borders and title bar
    const QRect inReach(mainFrame.topLeft(), main->inputArea().bottomRight());
    about->move(OnScreen::besideOrClear(frameSize, mainFrame, inReach,
                                        DesktopWindow::availableArea(main->screen()), WindowGap)
                    .topLeft());
}

// Shows the window and asks for it in front with the keyboard, minimized or not: openbox and kwin
// minimize windows whatever their hints say, and the About window is in no task bar to be
// restored from.
void bringForward(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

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
    useDesktopText();
    // A platform theme may name its font once the event loop runs (qt6ct does): fitted again, so
    // that a window made after it fits the screen too. Setting the fitted font changes nothing
    // more, as it fits already.
    qApp->installEventFilter(this);
    VisibleControlsStyle::installWhereNeeded();
    showMainWindow();
}

// One text for both windows, their message boxes and menus: the desktop's, made smaller where
// the main window would not fit the screen whole (large text on a laptop), so that no control
// lies off the screen or under a task bar.
void Program::useDesktopText()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize largestWindow = MainWindowLayout::Client.geometry().size().expandedTo(
        AboutWindowLayout::Client.geometry().size());
    const QFont fitted = DesktopText::current()
                             .fittedTo(DesktopWindow::availableArea(screen).size(), largestWindow,
                                       screen->devicePixelRatio())
                             .font;
    if (fitted != QApplication::font())
        QApplication::setFont(fitted);
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
        useDesktopText();
    return QObject::eventFilter(watched, event);
}

void Program::showMainWindow()
{
    if (!currentMain) {
        currentMain = new MainWindow(seams.showMessage);
        DesktopWindow::holdFixedSize(currentMain);
        connect(currentMain, &MainWindow::aboutRequested, this, &Program::showAboutWindow);
        connect(currentMain, &MainWindow::exitConfirmed, this, &Program::exitProgram);
        connect(currentMain, &QObject::destroyed, this, &Program::mainWindowClosed);
    }
    bringForward(currentMain);
}

void Program::showAboutWindow()
{
    if (!currentAbout) {
        currentAbout = new AboutWindow(seams.timeOfDay);
        DesktopWindow::holdFixedSize(currentAbout);
        if (currentMain && currentMain->isVisible())
            placeBeside(currentAbout, currentMain);
        connect(currentAbout, &AboutWindow::okClicked, this, &Program::showMainWindow);
        connect(currentAbout, &QObject::destroyed, this, &Program::aboutWindowClosed);
    }
    bringForward(currentAbout);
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
