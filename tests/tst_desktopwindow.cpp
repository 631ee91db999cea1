// What the windows ask of X11 themselves, seen on a bare X server as well as under a window
// manager: the About window out of the task bar, and full screen declined. The window-manager
// tier sees what each window manager makes of it; these catch a window that stopped asking.
// And the Wayland watcher's answer to a stretched state, in Qt's terms, where no compositor is
// needed: the Wayland tier sees it under weston and mutter.

#include "support/programfixture.h"
#include "support/x11desktop.h"
#include "ui/desktopwindow_p.h"

using namespace Qt::StringLiterals;

class TestDesktopWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { QVERIFY(fixture.stop()); }

    void aboutWindowAsksToSkipTaskBar();
    void fullScreenIsLeft_data();
    void fullScreenIsLeft();
    void waylandWindowTakesItsSizeBack_data();
    void waylandWindowTakesItsSizeBack();

private:
    ProgramFixture fixture;
};

void TestDesktopWindow::init()
{
    if (qstrcmp(QTest::currentTestFunction(), "waylandWindowTakesItsSizeBack") == 0) {
        if (QGuiApplication::platformName() != u"offscreen"_s)
            QSKIP("Qt's side of the compositor's state: runs offscreen");
        return;
    }
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("asks the X server: runs on X11");
    QVERIFY(fixture.start());
}

// Written on the window before it is mapped, as EWMH asks, each time it is shown.
void TestDesktopWindow::aboutWindowAsksToSkipTaskBar()
{
    for (int shown = 1; shown <= 2; ++shown) {
        QVERIFY(fixture.pressF1());
        QTRY_VERIFY2(
            X11Desktop::netWmState(fixture.aboutWindow()).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s),
            qPrintable(u"shown %1 times: %2"_s.arg(shown).arg(
                X11Desktop::netWmState(fixture.aboutWindow()).join(u", "_s))));
        QVERIFY(
            X11Desktop::netWmState(fixture.aboutWindow()).contains(u"_NET_WM_STATE_SKIP_PAGER"_s));
        fixture.aboutWindow()->hide();
    }
    QVERIFY(X11Desktop::netWmState(fixture.mainWindow()).filter(u"SKIP"_s).isEmpty());
}

void TestDesktopWindow::fullScreenIsLeft_data()
{
    QTest::addColumn<bool>("aboutWindow");

    QTest::newRow("main window") << false;
    QTest::newRow("About") << true;
}

// Put in full screen (as Qt reports a window manager's command: a change of the window's
// state), the window leaves it and is back at its own size. With no window manager only Qt's
// side of it is there to see.
void TestDesktopWindow::fullScreenIsLeft()
{
    QFETCH(bool, aboutWindow);

    if (aboutWindow)
        QVERIFY(fixture.pressF1());
    QWidget *window = aboutWindow ? static_cast<QWidget *>(fixture.aboutWindow())
                                  : static_cast<QWidget *>(fixture.mainWindow());
    const QSize size = window->size();
    window->setWindowState(Qt::WindowFullScreen);
    QTRY_COMPARE(window->windowState() & Qt::WindowFullScreen, Qt::WindowNoState);
    QTRY_COMPARE(window->size(), size);
}

void TestDesktopWindow::waylandWindowTakesItsSizeBack_data()
{
    QTest::addColumn<Qt::WindowState>("state");

    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// A compositor's maximize or full screen, as Qt hands it on (the offscreen platform sizes the
// window as a compositor would): the window follows it, free of its size limits, asks to leave
// the state and is back at its own size.
void TestDesktopWindow::waylandWindowTakesItsSizeBack()
{
    QFETCH(Qt::WindowState, state);

    QWidget window;
    window.setFixedSize(300, 200);
    DesktopWindow::wayland().holdFixedSize(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.minimumSize(), QSize(0, 0));
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    window.setWindowState(state);
    QTRY_COMPARE(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                 Qt::WindowNoState);
    QTRY_COMPARE(window.size(), QSize(300, 200));
}

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
