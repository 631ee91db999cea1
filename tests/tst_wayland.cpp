// The windows on native Wayland, under weston with Qt's Wayland plugin: the size they open at,
// keys typed through the compositor, and what becomes of a maximize or full-screen request, from
// the title bar Qt draws or from the compositor's own keys. Weston ends a client whose window
// does not take the size of a maximized state it was given, so a fault here ends the test.
// Runs only there (tests/support/with-weston.sh), which names the X window that takes weston's
// input.

#include "support/drawnlayout.h"
#include "support/programfixture.h"
#include "ui/desktoptext.h"

#include <QMenuBar>
#include <QProcess>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Whether keys can be typed on the compositor: weston's output is a window on an X display
// (tests/support/with-weston.sh); a headless compositor (mutter --headless) has no input to type
// on, and runs the tests that need none.
bool canType()
{
    return !qEnvironmentVariableIsEmpty("KALORIKON_WESTON_X11_WINDOW");
}

// Keys pressed and texts typed on weston's input, through XTest on the X display its output is
// shown on: they reach the compositor first, and the window it has given the keyboard next.
bool onCompositor(const QStringList &action)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, qEnvironmentVariable("KALORIKON_WESTON_X11_DISPLAY"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(u"xdotool"_s, QStringList{u"windowfocus"_s, u"--sync"_s,
                                            qEnvironmentVariable("KALORIKON_WESTON_X11_WINDOW")} +
                                    action);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

bool pressKeys(const QString &keys)
{
    return onCompositor({u"key"_s, keys});
}

bool typeText(const QString &text)
{
    return onCompositor({u"type"_s, text});
}

// Whether a window was given a size other than its own while watched: the compositor's state
// came. Larger, or smaller where the screen is (scaled by 2, a maximized window beside weston's
// panel is lower than the window).
class OtherSize : public QObject
{
public:
    OtherSize(QWidget *watched, QSize ownSize) : QObject(watched), own(ownSize)
    {
        watched->installEventFilter(this);
    }

    const QSize own;
    bool given = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            given = given || static_cast<QResizeEvent *>(event)->size() != own;
        return false;
    }
};

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { QVERIFY(fixture.stop()); }

    void windowsOpenAtTheirSize();
    void typedKeysF1AndOk();
    void maximizeAndFullScreenAreDeclined_data();
    void maximizeAndFullScreenAreDeclined();

private:
    // F1 typed on the compositor, until the About window is up and has the keyboard. Its first
    // show makes the window and its surface, which takes seconds on a busy machine.
    bool showAbout()
    {
        if (!canType())
            return fixture.pressF1();
        return pressKeys(u"F1"_s) &&
               QTest::qWaitFor(
                   [this] {
                       return fixture.aboutWindow() && fixture.aboutWindow()->isVisible() &&
                              QApplication::activeWindow() == fixture.aboutWindow();
                   },
                   20000) &&
               fixture.about.find(fixture.aboutWindow());
    }

    // At the scale the windows are laid out for: on a small screen (scaled by 2 on 1024x768) the
    // text is set smaller so that the main window fits.
    static QSize mainClient()
    {
        return drawnAtScale(MainClientTwips, DesktopText::current().scale);
    }
    static QSize aboutClient()
    {
        return drawnAtScale(AboutClientTwips, DesktopText::current().scale);
    }

    static QSize mainWindowSize(MainWindow *window)
    {
        const QSize client = mainClient();
        return {client.width(), window->menuBar()->height() + client.height()};
    }

    ProgramFixture fixture;
};

void TestWayland::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"wayland"_s,
             qPrintable(u"platform %1, not wayland"_s.arg(QGuiApplication::platformName())));
    if (!canType())
        return;
    // Weston's output window takes the X keyboard once, before any window of ours is there: as it
    // takes it, weston hands the keyboard to its windows anew, and a key typed at that moment
    // could be lost.
    QVERIFY(onCompositor({}));
}

void TestWayland::init()
{
    QVERIFY(fixture.start());
    // Weston gives the keyboard to a window it maps; Qt cannot ask for it on Wayland.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(fixture.mainWindow()));
}

void TestWayland::windowsOpenAtTheirSize()
{
    MainWindow *main = fixture.mainWindow();
    QCOMPARE(main->centralWidget()->size(), mainClient());
    // Scaled, the compositor's first size can be a device pixel off; the window takes its own.
    QTRY_COMPARE(main->size(), mainWindowSize(main));
    QVERIFY(showAbout());
    QTRY_COMPARE(fixture.aboutWindow()->size(), aboutClient());
}

// Keys come through the compositor to the window it has given the keyboard: a number typed into
// the input box, F1 for the About window, Escape as its «Оk», which gives the keyboard back.
void TestWayland::typedKeysF1AndOk()
{
    if (!canType())
        QSKIP("no keys can be typed on this compositor");
    QVERIFY(typeText(u"36,6"_s));
    QTRY_COMPARE(fixture.main.input->toPlainText(), u"36,6"_s);
    for (int round = 1; round <= 2; ++round) {
        QVERIFY2(showAbout(), qPrintable(u"round %1"_s.arg(round)));
        QVERIFY(pressKeys(u"Escape"_s));
        QTRY_VERIFY(!fixture.aboutWindow()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(fixture.mainWindow()));
    }
    QCOMPARE(fixture.main.input->toPlainText(), u"36,6"_s);
}

void TestWayland::maximizeAndFullScreenAreDeclined_data()
{
    QTest::addColumn<bool>("aboutWindow");
    QTest::addColumn<QString>("keys"); // empty: the title bar's button

    for (const bool about : {false, true}) {
        const char *window = about ? "About" : "main window";
        // What the maximize button of the title bar Qt draws asks for (QWindow's maximized state).
        QTest::addRow("%s, maximize in the title bar", window) << about << QString();
        QTest::addRow("%s, compositor's maximize (Super+Shift+M)", window)
            << about << u"super+shift+m"_s;
        QTest::addRow("%s, compositor's full screen (Super+Shift+F)", window)
            << about << u"super+shift+f"_s;
    }
}

// The window takes the size it is configured with, as xdg-shell requires, asks at once to be
// restored, and is back at its own size, with what was typed into it, and still answers F1.
void TestWayland::maximizeAndFullScreenAreDeclined()
{
    QFETCH(bool, aboutWindow);
    QFETCH(QString, keys);
    if (!keys.isEmpty() && !canType())
        QSKIP("no keys can be typed on this compositor");

    if (canType())
        QVERIFY(typeText(u"451"_s));
    else
        QTest::keyClicks(fixture.main.input, u"451"_s);
    QTRY_COMPARE(fixture.main.input->toPlainText(), u"451"_s);
    if (aboutWindow)
        QVERIFY(showAbout());
    QWidget *window = aboutWindow ? static_cast<QWidget *>(fixture.aboutWindow())
                                  : static_cast<QWidget *>(fixture.mainWindow());
    // Its own size, which a scaled compositor's first size can miss by a device pixel.
    const QSize size = aboutWindow ? aboutClient() : mainWindowSize(fixture.mainWindow());
    QTRY_COMPARE(window->size(), size);
    const auto *watch = new OtherSize(window, size);

    if (keys.isEmpty())
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    else
        QVERIFY(pressKeys(keys));
    QTRY_VERIFY2(watch->given, "the compositor's state never came");
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
             Qt::WindowNoState);

    QCOMPARE(fixture.main.input->toPlainText(), u"451"_s);
    if (aboutWindow && canType())
        QVERIFY(pressKeys(u"Escape"_s));
    else if (aboutWindow)
        QTest::keyClick(fixture.aboutWindow(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(fixture.mainWindow()));
    QVERIFY(showAbout());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
