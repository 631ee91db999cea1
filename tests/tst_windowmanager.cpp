// What a window manager makes of the windows: which ones its task bar lists, which one is in
// front, which is active, what it offers to do with them, and where the About window comes back.
// Asks the X server, not Qt. Runs under each window manager the tests start (icewm, openbox,
// xfwm4, mutter and kwin_x11), only there.

#include "support/programfixture.h"
#include "support/x11desktop.h"

#include "ui/messagebox.h"

#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { QVERIFY(fixture.stop()); }

    void aboutWindowSkipsTaskBarAndPager();
    void taskBarListsMainWindowOnly();
    void aboutHasNoOwner();
    void activatingMainWindowPutsItInFront();
    void activeWindowFollowsF1AndOk_data();
    void activeWindowFollowsF1AndOk();
    void aboutFirstOpensBesideMainWindow();
    void minimizedWindowComesBack_data();
    void minimizedWindowComesBack();
    void aboutComesBackWhereItWasLeft_data();
    void aboutComesBackWhereItWasLeft();
    void noMaximizeOrMinimizeOffered_data();
    void noMaximizeOrMinimizeOffered();
    void fullScreenIsDeclined_data();
    void fullScreenIsDeclined();
    void messageBoxStaysOnScreen();

private:
    // F1, until the window manager shows the window and has done placing it. kwin marks a
    // window shown while its frame is still at the screen's corner, and moves the frame to its
    // place a moment later (under load, more than 100 ms later): a place read in between is
    // one the user never sees the window settle at.
    bool showAbout()
    {
        if (!fixture.pressF1() ||
            !QTest::qWaitFor([this] { return X11Desktop::isManaged(fixture.aboutWindow()); }))
            return false;
        AboutWindow *window = fixture.aboutWindow();
        QPoint last = X11Desktop::frameGeometry(window).topLeft();
        for (int look = 0; look < 25; ++look) {
            QTest::qWait(200);
            const QPoint now = X11Desktop::frameGeometry(window).topLeft();
            if (now == last)
                return true;
            last = now;
        }
        return false;
    }

    // «Оk», until the window manager has let the window go: withdrawn, and out of its frame, as
    // it is long before a user presses F1 again.
    bool okAbout()
    {
        AboutWindow *window = fixture.aboutWindow();
        QTest::mouseClick(about.ok, Qt::LeftButton);
        return QTest::qWaitFor([window] {
            return X11Desktop::isWithdrawn(window) &&
                   X11Desktop::frame(window) == X11Desktop::id(window);
        });
    }

    ProgramFixture fixture;
    AboutControls &about = fixture.about;
};

void TestWindowManager::init()
{
    if (const QString missing = X11Desktop::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(fixture.start());
    QTRY_VERIFY(X11Desktop::isManaged(fixture.mainWindow()));
    // And Qt has heard where it was put, as it has long before a user presses F1 (kwin tells a
    // moment later than the others).
    QTRY_VERIFY(X11Desktop::outerFrameGeometry(fixture.mainWindow())
                    .contains(fixture.mainWindow()->geometry()));
}

// The window manager drops the state each time the window is hidden, and Qt writes the window's
// state afresh each time it is shown: both shows count.
void TestWindowManager::aboutWindowSkipsTaskBarAndPager()
{
    for (const char *when : {"first shown", "shown again after Ok"}) {
        QVERIFY2(showAbout(), when);
        const QStringList state = X11Desktop::netWmState(fixture.aboutWindow());
        QVERIFY2(state.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s),
                 qPrintable(u"%1: %2"_s.arg(QLatin1StringView(when), state.join(u", "))));
        QVERIFY2(state.contains(u"_NET_WM_STATE_SKIP_PAGER"_s),
                 qPrintable(u"%1: %2"_s.arg(QLatin1StringView(when), state.join(u", "))));
        QVERIFY2(okAbout(), when);
    }
    QVERIFY(X11Desktop::netWmState(fixture.mainWindow()).filter(u"SKIP"_s).isEmpty());
}

// A window owned by another (WM_TRANSIENT_FOR) is kept above its owner by most window managers;
// the About window is the user's to put behind the main window.
void TestWindowManager::aboutHasNoOwner()
{
    QVERIFY(showAbout());
    const std::optional<xcb_window_t> owner = X11Desktop::transientFor(fixture.aboutWindow());
    QVERIFY2(!owner, qPrintable(u"WM_TRANSIENT_FOR 0x%1"_s.arg(owner.value_or(0), 0, 16)));
}

// As a click on the main window or on its task-bar button: the main window comes in front of
// the About window, whether or not they overlap.
void TestWindowManager::activatingMainWindowPutsItInFront()
{
    QVERIFY(showAbout());
    QTRY_VERIFY(X11Desktop::isAbove(fixture.aboutWindow(), fixture.mainWindow()));
    X11Desktop::activateThroughWindowManager(fixture.mainWindow());
    QTRY_COMPARE(X11Desktop::activeWindow(), X11Desktop::id(fixture.mainWindow()));
    QTRY_VERIFY2(X11Desktop::isAbove(fixture.mainWindow(), fixture.aboutWindow()),
                 "the About window stays in front of the active main window");
}

// F1 gives the About window the keyboard; «Оk» gives it back to the main window.
void TestWindowManager::activeWindowFollowsF1AndOk_data()
{
    QTest::addColumn<int>("key"); // 0: a click on «Оk»

    QTest::newRow("Оk clicked") << 0;
    QTest::newRow("Return in the address box: Оk is the default") << int(Qt::Key_Return);
    QTest::newRow("Escape as Оk") << int(Qt::Key_Escape);
}

// F1 gives the About window the keyboard; «Оk», Return or Escape hide it and give the keyboard
// back to the main window; the About window stays loaded, its clock running.
void TestWindowManager::activeWindowFollowsF1AndOk()
{
    QFETCH(int, key);

    for (int round = 1; round <= 2; ++round) {
        QVERIFY(showAbout());
        AboutWindow *window = fixture.aboutWindow();
        QTRY_COMPARE(X11Desktop::activeWindow(), X11Desktop::id(window));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(window));
        if (key == 0)
            QTest::mouseClick(about.ok, Qt::LeftButton);
        else if (key == Qt::Key_Return)
            QTest::keyClick(about.address, Qt::Key_Return);
        else
            QTest::keyClick(about.ok, Qt::Key(key));
        QTRY_VERIFY(X11Desktop::isWithdrawn(window));
        QCOMPARE(fixture.aboutWindow(), window);
        QVERIFY(about.timer->isActive());
        QTRY_COMPARE(X11Desktop::activeWindow(), X11Desktop::id(fixture.mainWindow()));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(fixture.mainWindow()));
    }
}

void TestWindowManager::minimizedWindowComesBack_data()
{
    QTest::addColumn<bool>("aboutWindow");

    QTest::newRow("About minimized, F1") << true;
    QTest::newRow("main window minimized, Оk") << false;
}

// Where the window manager minimizes a window, whatever its hints say, F1 and «Оk» bring it back
// and in front: the About window is in no task bar to be restored from.
void TestWindowManager::minimizedWindowComesBack()
{
    QFETCH(bool, aboutWindow);

    QVERIFY(showAbout());
    QWidget *window = aboutWindow ? static_cast<QWidget *>(fixture.aboutWindow())
                                  : static_cast<QWidget *>(fixture.mainWindow());
    X11Desktop::minimizeThroughWindowManager(window);
    if (!QTest::qWaitFor([window] { return X11Desktop::isMinimized(window); }, 2000))
        QSKIP("this window manager does not minimize the window");
    if (aboutWindow) {
        QVERIFY(showAbout());
        QCOMPARE(fixture.aboutWindow(), window);
        QTRY_COMPARE(X11Desktop::activeWindow(), X11Desktop::id(window));
    } else {
        // Back on the screen; xfwm4 then passes over its activation at times.
        QTest::mouseClick(about.ok, Qt::LeftButton);
        QTRY_VERIFY(X11Desktop::isManaged(window));
    }
}

// The screen of the tests has room beside the main window: the About window takes it rather
// than covering what the user is working on.
void TestWindowManager::aboutFirstOpensBesideMainWindow()
{
    QVERIFY(showAbout());
    const QRect main = X11Desktop::frameGeometry(fixture.mainWindow());
    const QRect aboutFrame = X11Desktop::frameGeometry(fixture.aboutWindow());
    QVERIFY2(!main.intersects(aboutFrame),
             qPrintable(u"main window %1,%2 %3x%4, About %5,%6 %7x%8"_s.arg(main.x())
                            .arg(main.y())
                            .arg(main.width())
                            .arg(main.height())
                            .arg(aboutFrame.x())
                            .arg(aboutFrame.y())
                            .arg(aboutFrame.width())
                            .arg(aboutFrame.height())));
    QVERIFY(fixture.mainWindow()->screen()->geometry().contains(aboutFrame));
}

void TestWindowManager::taskBarListsMainWindowOnly()
{
    if (!X11Desktop::icewmTaskButtons())
        QSKIP("the window manager has no task bar of icewm's to look at");
    QVERIFY(showAbout());

    // icewm lays its buttons out a moment after it shows a window. A window of the test's own,
    // with an icon of a colour no other window has, shows when the task bar has caught up with
    // the About window as well: they are laid out in the order they were shown.
    QWidget listed;
    QPixmap icon(32, 32);
    icon.fill(Qt::magenta);
    listed.setWindowIcon(QIcon(icon));
    listed.resize(120, 80);
    listed.show();
    const auto showsMagenta = [](const QImage &button) {
        // Near enough: icewm scales the icon, and its rounding may take a step off each channel.
        const auto magenta = [](QRgb pixel) {
            return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) > 240;
        };
        for (int y = 0; y < button.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(button.constScanLine(y));
            if (std::any_of(line, line + button.width(), magenta))
                return true;
        }
        return false;
    };
    QTRY_VERIFY(std::ranges::any_of(X11Desktop::icewmTaskButtons().value(), showsMagenta));
    QCOMPARE(X11Desktop::icewmTaskButtons()->size(), 2); // the main window's and the test's
}

void TestWindowManager::aboutComesBackWhereItWasLeft_data()
{
    QTest::addColumn<bool>("closed");

    QTest::newRow("hidden with Ok: where the user moved it") << false;
    QTest::newRow("closed and loaded afresh: where it first opened") << true;
}

// Moved through the window manager, as a drag on its title bar does; compared as the screen
// shows it, frame and all.
void TestWindowManager::aboutComesBackWhereItWasLeft()
{
    QFETCH(bool, closed);

    QVERIFY(showAbout());
    AboutWindow *window = fixture.aboutWindow();
    const QPoint opened = X11Desktop::frameGeometry(window).topLeft();
    const QPoint openedAsQtSaw = window->frameGeometry().topLeft();
    // Somewhere else on the screen, the whole window on it (xfwm4 pulls a window that sticks
    // out back in as it shows it). Moved is where the window manager puts the frame it draws.
    const QPoint asked(opened.x() >= 200 ? opened.x() - 160 : opened.x() + 160,
                       opened.y() >= 200 ? opened.y() - 120 : opened.y() + 120);
    X11Desktop::moveFrame(window, asked);
    QTRY_VERIFY((X11Desktop::frameGeometry(window).topLeft() - asked).manhattanLength() <= 2);
    const QPoint moved = X11Desktop::frameGeometry(window).topLeft();
    QTRY_VERIFY(window->frameGeometry().topLeft() != openedAsQtSaw); // Qt has heard of it too

    if (closed) {
        X11Desktop::closeThroughWindowManager(window->windowHandle());
        QTRY_VERIFY(!fixture.aboutWindow());
        QVERIFY(showAbout());
        QCOMPARE(X11Desktop::frameGeometry(fixture.aboutWindow()).topLeft(), opened);
        return;
    }
    // Again and again: a window manager that hands a hidden window back a little off its place
    // makes it creep a step each time.
    for (int cycle = 1; cycle <= 4; ++cycle) {
        QVERIFY(okAbout());
        QVERIFY(showAbout());
        const QPoint shown = X11Desktop::frameGeometry(window).topLeft();
        QVERIFY2(shown == moved, qPrintable(u"cycle %1: at %2,%3, left at %4,%5"_s.arg(cycle)
                                                .arg(shown.x())
                                                .arg(shown.y())
                                                .arg(moved.x())
                                                .arg(moved.y())));
    }
}

void TestWindowManager::noMaximizeOrMinimizeOffered_data()
{
    QTest::addColumn<bool>("aboutWindow");
    QTest::addColumn<bool>("minimizable");

    QTest::newRow("main window: neither") << false << false;
    QTest::newRow("About: neither") << true << false;
}

// Both windows have a fixed size and a single border: the window manager offers neither
// maximizing nor, for the main window, minimizing (EWMH _NET_WM_ALLOWED_ACTIONS), and the hints
// it reads say so (Motif hints: functions and decorations).
void TestWindowManager::noMaximizeOrMinimizeOffered()
{
    QFETCH(bool, aboutWindow);
    QFETCH(bool, minimizable);

    if (aboutWindow)
        QVERIFY(showAbout());
    QWidget *window =
        aboutWindow ? static_cast<QWidget *>(fixture.aboutWindow()) : fixture.mainWindow();

    constexpr quint32 MotifFunctions = 1, MotifDecorations = 2;
    constexpr quint32 FunctionMinimize = 8, FunctionMaximize = 16;
    constexpr quint32 DecorMinimize = 32, DecorMaximize = 64;
    const QList<quint32> motif = X11Desktop::motifHints(window);
    QVERIFY2(motif.size() >= 3, "no _MOTIF_WM_HINTS");
    QVERIFY(motif[0] & MotifFunctions);
    QVERIFY(motif[0] & MotifDecorations);
    QCOMPARE(motif[1] & FunctionMaximize, 0u);
    QCOMPARE(motif[2] & DecorMaximize, 0u);
    if (!minimizable) {
        QCOMPARE(motif[1] & FunctionMinimize, 0u);
        QCOMPARE(motif[2] & DecorMinimize, 0u);
    }
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // Written by the window manager once it manages the window; icewm writes them too.
    QTRY_VERIFY(!X11Desktop::allowedActions(window).isEmpty());
    const QStringList actions = X11Desktop::allowedActions(window);
    const QString offered = actions.join(u", ");
    QVERIFY2(!actions.contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s), qPrintable(offered));
    QVERIFY2(!actions.contains(u"_NET_WM_ACTION_MAXIMIZE_VERT"_s), qPrintable(offered));
    if (!minimizable) {
        // These two read no minimize from the hints: Openbox left the Motif minimize out on
        // purpose, kwin calls it bogus. Neither can be asked otherwise for a normal window.
        const QString windowManager = X11Desktop::windowManagerName();
        if (windowManager == u"Openbox" || windowManager == u"KWin")
            QEXPECT_FAIL("", "this window manager offers minimize whatever the hints say",
                         Continue);
        QVERIFY2(!actions.contains(u"_NET_WM_ACTION_MINIMIZE"_s), qPrintable(offered));
    }
}

void TestWindowManager::fullScreenIsDeclined_data()
{
    QTest::addColumn<bool>("aboutWindow");

    QTest::newRow("main window") << false;
    QTest::newRow("About") << true;
}

// The full-screen command of a window manager's window menu (icewm's, xfwm4's), sent as that menu
// sends it (EWMH _NET_WM_STATE, add): the window leaves that state and is drawn at its own size
// again, where it was, not stretched over the screen with its controls in a corner.
void TestWindowManager::fullScreenIsDeclined()
{
    QFETCH(bool, aboutWindow);

    if (aboutWindow)
        QVERIFY(showAbout());
    QWidget *window =
        aboutWindow ? static_cast<QWidget *>(fixture.aboutWindow()) : fixture.mainWindow();
    const QRect before = X11Desktop::frameGeometry(window);
    const QSize size = window->size();

    constexpr quint32 Add = 1, FromUser = 2;
    QSignalSpy stateChanges(window->windowHandle(), &QWindow::windowStateChanged);
    X11Desktop::tellWindowManager(
        window, "_NET_WM_STATE",
        {Add, X11Desktop::atom("_NET_WM_STATE_FULLSCREEN"), XCB_ATOM_NONE, FromUser});
    // Qt hears of the full screen and asks to leave it; some window managers refuse the state
    // to a window of fixed size in the first place.
    [[maybe_unused]] const bool left =
        QTest::qWaitFor([&stateChanges] { return stateChanges.size() >= 2; }, 3000);
    QTRY_VERIFY(!X11Desktop::netWmState(window).contains(u"_NET_WM_STATE_FULLSCREEN"_s));
    QTRY_COMPARE(window->size(), size);
    QTRY_COMPARE(X11Desktop::frameGeometry(window), before);
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
}

// A box wider than the main window, the main window at the screen's left edge: the box is centred
// over it, and its frame, borders included, still lies whole on the screen (Qt keeps the box's
// client area on it, and icewm's border stood 5 pixels past the edge).
void TestWindowManager::messageBoxStaysOnScreen()
{
    MainWindow *main = fixture.mainWindow();
    const QRect available = main->screen()->availableGeometry();
    X11Desktop::moveFrame(main, available.topLeft());
    QTRY_COMPARE(X11Desktop::frameGeometry(main).topLeft(), available.topLeft());

    // Read once the window manager has framed the box and left it in place, then closed.
    QRect boxFrame;
    QTimer watch;
    QRect last;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !X11Desktop::isManaged(box))
            return;
        const QRect now = X11Desktop::frameGeometry(box);
        if (now == last && now.isValid()) {
            boxFrame = now;
            box->reject();
        }
        last = now;
    });
    watch.start(200);
    // A box nobody closes would hold the test: closed after 20 s.
    QTimer::singleShot(20000, this, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    // A line that does not wrap, as a long number would be.
    showMessageBox(main, QString(80, u'8'), QMessageBox::Warning, QMessageBox::Ok);
    QVERIFY2(boxFrame.isValid(), "the box was not seen framed");
    QVERIFY2(available.contains(boxFrame),
             qPrintable(u"box frame %1,%2 %3x%4 on %5,%6 %7x%8"_s.arg(boxFrame.x())
                            .arg(boxFrame.y())
                            .arg(boxFrame.width())
                            .arg(boxFrame.height())
                            .arg(available.x())
                            .arg(available.y())
                            .arg(available.width())
                            .arg(available.height())));
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
