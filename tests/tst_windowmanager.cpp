// What a window manager makes of the windows: which ones its task bar lists, and where the About
// window comes back. Asks the X server, not Qt. Runs in the _wm tests, under icewm; skipped where
// there is no window manager or no X11.

#include "support/programfixture.h"
#include "support/x11desktop.h"

#include <QIcon>
#include <QPixmap>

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
    void aboutComesBackWhereItWasLeft_data();
    void aboutComesBackWhereItWasLeft();

private:
    // F1, until the window manager has placed the window and shows it.
    bool showAbout()
    {
        return fixture.pressF1() &&
               QTest::qWaitFor([this] { return X11Desktop::isManaged(fixture.aboutWindow()); });
    }

    // «Оk», until the window manager has let the window go.
    bool okAbout()
    {
        AboutWindow *window = fixture.aboutWindow();
        QTest::mouseClick(about.ok, Qt::LeftButton);
        return QTest::qWaitFor([window] { return X11Desktop::isWithdrawn(window); });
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
    const QPoint moved = opened + QPoint(160, 120);
    X11Desktop::moveFrame(window, moved);
    QTRY_COMPARE(X11Desktop::frameGeometry(window).topLeft(), moved);
    QTRY_COMPARE(window->frameGeometry().topLeft(), moved); // Qt has heard of it too

    if (closed) {
        X11Desktop::closeThroughWindowManager(window);
        QTRY_VERIFY(!fixture.aboutWindow());
    } else {
        QVERIFY(okAbout());
    }
    QVERIFY(showAbout());
    QCOMPARE(X11Desktop::frameGeometry(fixture.aboutWindow()).topLeft(), closed ? opened : moved);
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
