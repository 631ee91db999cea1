// Both windows as a person sees them on a laptop's screen: under a window manager with its task
// bar (or under weston), at a desktop setting from tests/look/desktop.sh, each window's whole
// frame, the File menu and the real message boxes must lie in the screen's available area, title
// bar included and the task bar left clear. On X11 the places are asked of the X server, in its
// pixels; on Wayland, where no client learns where it is, the sizes Qt reports are held against
// the output's, in Qt's pixels. Each step prints one row a window,
//   setting screen wm window: size WxH at X,Y fits y/n clipped: ...
// and with KALORIKON_LOOK_GALLERY=folder writes the rows and a picture of the whole screen at
// each step there, for tools/gallery.
//   KALORIKON_LOOK_SETTING, KALORIKON_LOOK_PIXEL_RATIO   from desktop.sh
//   KALORIKON_WINDOW_MANAGER                             from with-wm.sh or with-weston.sh

#include "about_window/aboutwindow.h"
#include "app/program.h"
#include "main_window/mainwindow.h"
#include "support/controls.h"
#include "support/x11desktop.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTranslator>
#include <QtMath>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

// One thing on the screen, measured: what it is, and its whole frame.
struct Measured
{
    QString name;
    QRect frame;
    bool placeKnown = true; // false on Wayland, which tells a client its size only
};

// The screen and the part of it windows may take, as the desktop says: on X11 in the server's
// pixels, the root window and _NET_WORKAREA, which the window manager keeps clear of its task
// bar; on Wayland in Qt's, the output as Qt reports it less weston's panel, which Qt is not told
// of.
struct ScreenArea
{
    QRect whole;
    QRect available;
};

std::optional<ScreenArea> screenArea(QWidget *window)
{
    if (!onX11()) {
        // Weston's panel, 32 of its pixels at the top of the output, which Qt is not told of.
        const QRect output = window->screen()->geometry();
        const int panel = qCeil(32 / window->devicePixelRatioF());
        return ScreenArea{output, output.adjusted(0, panel, 0, 0)};
    }
    XcbReply<xcb_get_geometry_reply_t> root(xcb_get_geometry_reply(
        X11Desktop::connection(), xcb_get_geometry(X11Desktop::connection(), X11Desktop::root()),
        nullptr));
    const QList<quint32> workArea =
        X11Desktop::property(X11Desktop::root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (!root || workArea.size() < 4)
        return std::nullopt;
    return ScreenArea{
        QRect(0, 0, root->width, root->height),
        QRect(int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3]))};
}

// How far the frame runs past each edge of the available area; empty where it does not.
QStringList clippedEdges(const Measured &thing, const ScreenArea &screen)
{
    QStringList edges;
    const QRect &frame = thing.frame;
    const QRect &area = screen.available;
    auto edge = [&edges](const char *name, int past, int offScreen) {
        if (past <= 0)
            return;
        QString text = u"%1 %2"_s.arg(QLatin1String(name)).arg(past);
        if (offScreen > 0)
            text += u" (%1 off the screen)"_s.arg(offScreen);
        edges.append(text);
    };
    if (!thing.placeKnown) {
        edge("width", frame.width() - area.width(), frame.width() - screen.whole.width());
        edge("height", frame.height() - area.height(), frame.height() - screen.whole.height());
        return edges;
    }
    edge("top", area.top() - frame.top(), screen.whole.top() - frame.top());
    edge("bottom", frame.bottom() - area.bottom(), frame.bottom() - screen.whole.bottom());
    edge("left", area.left() - frame.left(), screen.whole.left() - frame.left());
    edge("right", frame.right() - area.right(), frame.right() - screen.whole.right());
    return edges;
}

// Whether the window manager has framed the window and stopped moving it: managed, its frame
// extents set, and the same frame twice 100 ms apart. Menus are not framed: shown is enough.
bool settledOnX11(QWidget *window, bool framed)
{
    const bool shown = QTest::qWaitFor(
        [&] {
            if (!framed)
                return X11Desktop::isViewable(X11Desktop::id(window));
            return X11Desktop::isManaged(window) &&
                   X11Desktop::property(X11Desktop::id(window), "_NET_FRAME_EXTENTS",
                                        XCB_ATOM_CARDINAL)
                           .size() == 4;
        },
        10000);
    if (!shown)
        return false;
    QRect last = X11Desktop::frameGeometry(window);
    for (int poll = 0; poll < 50; ++poll) {
        QTest::qWait(100);
        const QRect now = X11Desktop::frameGeometry(window);
        if (now == last)
            return true;
        last = now;
    }
    return false;
}

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void desktopSettingTaken();
    void windowsFit();
    void fileMenuFits();
    void messageBoxesFit_data();
    void messageBoxesFit();

private:
    MainWindow *mainWindow() const { return program->mainWindow(); }
    bool settled(QWidget *window, bool framed = true);
    std::optional<Measured> measure(const QString &name, QWidget *window);
    // Prints and keeps a row for each, and returns what does not fit, one line each.
    QStringList judge(const QList<Measured> &things);
    bool capture(const QString &step);

    QTranslator qtTexts;
    std::unique_ptr<Program> program;
    MainControls main;
    AboutControls about;
    int quits = 0;
    std::optional<ScreenArea> screen;
    QString run; // setting, screen and window manager, for the rows and the pictures' names
    QString gallery;
};

void TestScreen::initTestCase()
{
    // Qt's own buttons in Russian, as the program loads them: their captions are part of a
    // message box's width.
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), u"qtbase"_s, u"_"_s,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QApplication::setQuitOnLastWindowClosed(false);
    if (onX11()) {
        const QString missing = X11Desktop::missing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    } else {
        QVERIFY2(QGuiApplication::platformName() == u"wayland"_s,
                 qPrintable(
                     u"platform %1: run on X11 or Wayland"_s.arg(QGuiApplication::platformName())));
    }

    // The real message box: each test closes the box it opened once it has measured it. The
    // time of day that gives the clock its widest digits.
    program = std::make_unique<Program>(
        Seams{showMessageBox, [] { return QTime(23, 59, 59); }, [this] { ++quits; }});
    program->start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    QVERIFY(main.find(mainWindow()));
    screen = screenArea(mainWindow());
    QVERIFY2(screen, "the window manager names no _NET_WORKAREA");
    // Named by the screen's pixels, which on Wayland a scale factor hides from Qt.
    const QString size = onX11() ? u"%1x%2"_s.arg(screen->whole.width()).arg(screen->whole.height())
                                 : qEnvironmentVariable("KALORIKON_WESTON_SIZE");
    run = u"%1 %2 %3"_s.arg(qEnvironmentVariable("KALORIKON_LOOK_SETTING", u"unnamed"_s), size,
                            qEnvironmentVariable("KALORIKON_WINDOW_MANAGER", u"unnamed"_s));
    qInfo("%s: screen %dx%d, available %d,%d %dx%d (%s), %g device pixels a logical one",
          qPrintable(run), screen->whole.width(), screen->whole.height(), screen->available.x(),
          screen->available.y(), screen->available.width(), screen->available.height(),
          onX11() ? "the X server's pixels" : "Qt's pixels", mainWindow()->devicePixelRatioF());

    gallery = qEnvironmentVariable("KALORIKON_LOOK_GALLERY");
    if (!gallery.isEmpty()) {
        QVERIFY(QDir().mkpath(gallery));
        QFile rows(u"%1/screen-%2.txt"_s.arg(gallery, QString(run).replace(u' ', u'-')));
        QVERIFY(rows.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
}

void TestScreen::cleanupTestCase()
{
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

bool TestScreen::settled(QWidget *window, bool framed)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (onX11())
        return settledOnX11(window, framed);
    // Qt draws the title bar itself on Wayland; its margins are known once it is shown.
    return QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); },
                           2000) ||
           !framed;
}

std::optional<Measured> TestScreen::measure(const QString &name, QWidget *window)
{
    if (onX11()) {
        const QRect frame = X11Desktop::frameGeometry(window);
        if (frame.isNull())
            return std::nullopt;
        return Measured{name, frame};
    }
    return Measured{name, window->frameGeometry(), false};
}

QStringList TestScreen::judge(const QList<Measured> &things)
{
    QStringList misfits;
    QStringList rows;
    for (const Measured &thing : things) {
        const QStringList clipped = clippedEdges(thing, *screen);
        const QString place = thing.placeKnown
                                  ? u"%1,%2"_s.arg(thing.frame.x()).arg(thing.frame.y())
                                  : u"? (Wayland, Qt's pixels)"_s;
        rows.append(u"%1 %2: size %3x%4 at %5 fits %6 clipped: %7"_s.arg(run, thing.name)
                        .arg(thing.frame.width())
                        .arg(thing.frame.height())
                        .arg(place, clipped.isEmpty() ? u"y"_s : u"n"_s,
                             clipped.isEmpty() ? u"none"_s : clipped.join(u", "_s)));
        qInfo("%s", qPrintable(rows.last()));
        if (!clipped.isEmpty())
            misfits.append(
                u"%1 runs past the available area: %2"_s.arg(thing.name, clipped.join(u", "_s)));
    }
    if (!gallery.isEmpty()) {
        QFile file(u"%1/screen-%2.txt"_s.arg(gallery, QString(run).replace(u' ', u'-')));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(rows.join(u'\n').toUtf8() + '\n');
    }
    return misfits;
}

namespace {

// Weston's output as its window on the X display shows it, through ImageMagick's import.
QImage westonOutput()
{
    QProcess import;
    import.start(u"import"_s,
                 {u"-display"_s, qEnvironmentVariable("KALORIKON_WESTON_X11_DISPLAY"), u"-window"_s,
                  qEnvironmentVariable("KALORIKON_WESTON_X11_WINDOW"), u"png:-"_s});
    if (!import.waitForFinished(10000) || import.exitStatus() != QProcess::NormalExit ||
        import.exitCode() != 0)
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

} // namespace

// The whole screen as a picture in the gallery: the X root window, or weston's output. A
// compositor draws what a client committed at its next repaint, and mutter animates a window as
// it maps it, so the picture is taken once two looks 200 ms apart agree. Nothing without a
// gallery.
bool TestScreen::capture(const QString &step)
{
    if (gallery.isEmpty())
        return true;
    const QString file =
        u"%1/screen-%2-%3.png"_s.arg(gallery, QString(run).replace(u' ', u'-'), step);
    auto look = [] { return onX11() ? X11Desktop::grab(X11Desktop::root()) : westonOutput(); };
    QImage last = look();
    for (int again = 0; again < 10 && !last.isNull(); ++again) {
        QTest::qWait(200);
        QImage now = look();
        if (now == last)
            break;
        last = std::move(now);
    }
    return !last.isNull() && last.save(file);
}

// The setting reached Qt, or the run would measure another: the point size the desktop names,
// and Xft.dpi from the X resources and QT_SCALE_FACTOR as the device pixels Qt draws a logical
// one with. Text the main window would not fit the screen at is set smaller, and no smaller than
// it must: the main window then fills most of the screen's height.
void TestScreen::desktopSettingTaken()
{
    qInfo("font %s %g points, logical DPI %g, %g device pixels a logical one",
          qPrintable(QApplication::font().family()), QApplication::font().pointSizeF(),
          mainWindow()->screen()->logicalDotsPerInch(), mainWindow()->devicePixelRatioF());
    const QString points = qEnvironmentVariable("KALORIKON_LOOK_POINTS");
    if (!points.isEmpty() && mainWindow()->font().pointSizeF() != points.toDouble()) {
        QVERIFY2(mainWindow()->font().pointSizeF() < points.toDouble(),
                 qPrintable(u"%1 points where the desktop names %2"_s
                                .arg(mainWindow()->font().pointSizeF())
                                .arg(points)));
        const int height = mainWindow()->frameGeometry().height();
        const int available = mainWindow()->screen()->availableGeometry().height();
        QVERIFY2(height >= available * 0.85,
                 qPrintable(u"set smaller than the desktop's %1 points, the main window is %2 "
                            u"pixels high on %3"_s.arg(points)
                                .arg(height)
                                .arg(available)));
    }
    const QString ratio = qEnvironmentVariable("KALORIKON_LOOK_PIXEL_RATIO");
    if (ratio.isEmpty())
        QCOMPARE(mainWindow()->devicePixelRatioF(), 1.0);
    else
        QCOMPARE(mainWindow()->devicePixelRatioF(), ratio.toDouble());
}

// Both windows as they open, About from F1 in the main window: each whole frame in the area.
void TestScreen::windowsFit()
{
    if (onX11())
        QVERIFY(activate(mainWindow()));
    else // a compositor gives the keyboard to the window it maps; a client cannot ask for it
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    QTRY_VERIFY(program->aboutWindow() && program->aboutWindow()->isVisible());
    QVERIFY(about.find(program->aboutWindow()));
    QVERIFY(settled(mainWindow()));
    QVERIFY(settled(program->aboutWindow()));

    const auto mainFrame = measure(u"main"_s, mainWindow());
    const auto aboutFrame = measure(u"about"_s, program->aboutWindow());
    QVERIFY(mainFrame && aboutFrame);
    const QStringList misfits = judge({*mainFrame, *aboutFrame});
    QVERIFY(capture(u"windows"_s));
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
}

// The File menu as a click on it opens it, over the main window wherever that is.
void TestScreen::fileMenuFits()
{
    if (onX11())
        QVERIFY(activate(mainWindow()));
    mainWindow()->menuBar()->setActiveAction(main.fileMenu->menuAction());
    QTRY_VERIFY(main.fileMenu->isVisible());
    QVERIFY(settled(main.fileMenu, false));
    const auto menu = measure(u"menu"_s, main.fileMenu);
    QVERIFY(menu);
    const QStringList misfits = judge({*menu});
    QVERIFY(capture(u"menu"_s));
    main.fileMenu->hide();
    QTRY_VERIFY(!main.fileMenu->isVisible());
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
}

void TestScreen::messageBoxesFit_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("the same scale twice") << u"error"_s;
    QTest::newRow("the exit question") << u"exit"_s;
}

// The real box, held open while it is measured and the screen pictured, then closed from here
// as Escape would: no answer that changes anything, and the program stays.
void TestScreen::messageBoxesFit()
{
    QFETCH(QString, box);

    std::optional<Measured> measured;
    bool pictured = false;
    bool closed = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        watch.stop();
        if (settled(shown))
            measured = measure(box + u" box"_s, shown);
        pictured = capture(box);
        shown->reject();
        closed = true;
    });
    watch.start();

    if (onX11())
        QVERIFY(activate(mainWindow()));
    if (box == u"error"_s) {
        main.chooseScales(Scale::Celsius, Scale::Celsius);
        main.pressCalculate();
    } else {
        main.exit->trigger();
    }
    QTRY_VERIFY_WITH_TIMEOUT(closed, 20000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(quits, 0);
    QVERIFY2(measured, "the box was never framed and still");
    QVERIFY(pictured);
    const QStringList misfits = judge({*measured});
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
