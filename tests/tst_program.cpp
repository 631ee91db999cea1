// The About window and the lifetime of both windows, with the program's seams replaced.

#include "support/comparetext.h"
#include "support/drawnlayout.h"
#include "support/layoutcheck.h"
#include "support/programfixture.h"
#include "ui/visiblecontrolsstyle.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace {

// What happens to the windows in the lifecycle tests.
enum class Step { PressF1, PressOk, CloseMain, CloseAbout };

} // namespace

Q_DECLARE_METATYPE(Step)

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() { QVERIFY(fixture.stop()); }

    void aboutWindowAsDrawn();
    void aboutWindowLeavesRoomForEveryCaption();
    void aboutWindowIsFixedAndFocusesOk();
    void aboutPictureAtLayoutScale_data();
    void aboutPictureAtLayoutScale();
    void wholeAddressFitsItsBox();
    void addressKeepsSelectionInSightAfterTabbing_data();
    void addressKeepsSelectionInSightAfterTabbing();
    void aboutStartsClockFromTimeOfDay();
    void timerTicksTheClock();
    void aboutAgainKeepsClockCounting_data();
    void aboutAgainKeepsClockCounting();
    void closeAndReopenReadsTimeAfresh();
    void okAfterMainClosedBringsFreshMain();
    void closingWindows_data();
    void closingWindows();
    void exitYesEndsEverything();
    void mainConvertsWhileAboutOpen();
    void oneTextSizeEverywhere();
    void largeTextFitsTheScreen();
    void textNamedLaterFitsToo();
    void darkPaletteGetsVisibleEdges();

private:
    ProgramFixture fixture;
    MainControls &main = fixture.main;
    AboutControls &about = fixture.about;
};

void TestProgram::aboutWindowAsDrawn()
{
    QVERIFY(fixture.pressF1());
    QVERIFY(placedAsDrawn(fixture.aboutWindow(), AboutWindowDrawn));
}

// With the desktop's own font and style: no control covers another, each lies in the window,
// and the clock, its units, the credit line, the disclaimer and Оk are not cut off.
void TestProgram::aboutWindowLeavesRoomForEveryCaption()
{
    fixture.now = QTime(23, 59, 59); // the widest digits the clock shows
    QVERIFY(fixture.pressF1());
    QWidget *window = fixture.aboutWindow();
    const QList<QWidget *> drawn = drawnWidgets(window, AboutWindowDrawn);
    QVERIFY(!drawn.contains(nullptr));
    // The picture is drawn 90 twips taller than the window: its lower edge is cut off.
    const QStringList problems = layoutProblems(window, drawn, {u"Picture1"_s});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

void TestProgram::aboutWindowIsFixedAndFocusesOk()
{
    QVERIFY(fixture.pressF1());
    AboutWindow *window = fixture.aboutWindow();
    COMPARE_TEXT(window->windowTitle(), u"О программе..."_s);
    QCOMPARE(window->size(), AboutClientDrawn);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->isModal());
    QVERIFY(!window->parentWidget());
    QVERIFY(fixture.mainWindow()->isEnabled());

    QCOMPARE(about.picture->pixmap().size(), QSize(124, 340));
    QVERIFY(about.address->isReadOnly());
    QVERIFY(!about.address->hasFrame());
    QVERIFY(about.address->text().contains(u'@'));
    QVERIFY(!about.credit->text().isEmpty());
    QVERIFY(!about.disclaimer->text().isEmpty());

    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), about.ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.address);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.picture);
}

void TestProgram::aboutPictureAtLayoutScale_data()
{
    QTest::addColumn<QString>("desktopFont");
    QTest::addColumn<int>("points");

    QTest::newRow("Qt's own font: the design's size") << QString() << 0;
    QTest::newRow("DejaVu Sans 16: near twice the design") << u"DejaVu Sans"_s << 16;
}

// The picture grows with the layout: 124 × 340 pixels at the design's size, scaled as the window
// is, in as many device pixels as it covers on the screen.
void TestProgram::aboutPictureAtLayoutScale()
{
    QFETCH(QString, desktopFont);
    QFETCH(int, points);
    const QFont qtFont = QApplication::font();
    if (!desktopFont.isEmpty()) {
        QVERIFY(fixture.stop());
        QApplication::setFont(QFont(desktopFont, points));
        QVERIFY(fixture.start());
    }
    const bool opened = fixture.pressF1();
    QApplication::setFont(qtFont);
    QVERIFY(opened);

    const qreal scale = fixture.aboutWindow()->width() / qreal(AboutClientDrawn.width());
    if (!desktopFont.isEmpty())
        QVERIFY2(scale > 1.8, qPrintable(u"layout at %1"_s.arg(scale)));
    const QPixmap picture = about.picture->pixmap();
    const qreal ratio = about.picture->devicePixelRatioF();
    const QSizeF shown = QSizeF(picture.size()) / picture.devicePixelRatio();
    // To the pixel the window's width was rounded to.
    QVERIFY2(qAbs(shown.width() - 124 * scale) <= 1 && qAbs(shown.height() - 340 * scale) <= 1.5,
             qPrintable(u"shown at %1x%2, the layout at %3"_s.arg(shown.width())
                            .arg(shown.height())
                            .arg(scale)));
    QCOMPARE(picture.devicePixelRatio(), ratio);
}

namespace {

// What the box shows: the characters at its left and right edges, as Qt lays the text out.
std::pair<int, int> shownCharacters(QLineEdit *box)
{
    const QRect room = box->contentsRect();
    const int middle = room.center().y();
    return {box->cursorPositionAt(QPoint(room.left(), middle)),
            box->cursorPositionAt(QPoint(room.right(), middle))};
}

// Pixels of the selection's colour in the box as it is drawn.
int selectionPixels(QLineEdit *box)
{
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = box->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            count += drawn.pixel(x, y) == highlight;
    }
    return count;
}

} // namespace

// No scrolling needed: the first and the last character are both in the box, at the window's
// font.
void TestProgram::wholeAddressFitsItsBox()
{
    QVERIFY(fixture.pressF1());
    const QString address = about.address->text();
    QCOMPARE(about.address->font(), fixture.aboutWindow()->font());
    QCOMPARE_LT(QFontMetrics(about.address->font()).horizontalAdvance(address),
                about.address->contentsRect().width());
    QCOMPARE(shownCharacters(about.address), std::pair(0, int(address.size())));
}

void TestProgram::addressKeepsSelectionInSightAfterTabbing_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Tab from Оk, on to the picture") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab from the picture, back to Оk")
        << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Tab selects the whole address; the selection stays when the focus moves on, so that what Ctrl+C
// took is still in sight, and the box shows the address from its start.
void TestProgram::addressKeepsSelectionInSightAfterTabbing()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(fixture.pressF1());
    QVERIFY(activate(fixture.aboutWindow()));
    QWidget *from = modifiers ? static_cast<QWidget *>(about.picture) : about.ok;
    from->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), from);
    QCOMPARE(selectionPixels(about.address), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    QCOMPARE(QApplication::focusWidget(), about.address);
    QTRY_COMPARE(about.address->selectedText(), about.address->text()); // once it has the focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    QVERIFY(QApplication::focusWidget() != about.address);

    QCOMPARE(about.address->selectedText(), about.address->text());
    QCOMPARE_GT(selectionPixels(about.address), 0);
    QCOMPARE(shownCharacters(about.address).first, 0);
}

void TestProgram::aboutStartsClockFromTimeOfDay()
{
    fixture.now = QTime(9, 5, 7);
    QVERIFY(fixture.pressF1());
    QCOMPARE(about.clock(), u"09:05:07"_s);
    QCOMPARE(about.timer->interval(), 1000);
}

void TestProgram::timerTicksTheClock()
{
    fixture.now = QTime(23, 59, 59);
    QVERIFY(fixture.pressF1());
    QVERIFY(fixture.tick());
    QCOMPARE(about.clock(), u"00:00:00"_s);
}

void TestProgram::aboutAgainKeepsClockCounting_data()
{
    QTest::addColumn<bool>("hiddenFirst");

    QTest::newRow("About while it shows") << false;
    QTest::newRow("About after Оk hid it") << true;
}

// The same window comes back, its clock counting on from where it was rather than from the time
// of day read afresh.
void TestProgram::aboutAgainKeepsClockCounting()
{
    QFETCH(bool, hiddenFirst);

    QVERIFY(fixture.pressF1());
    QPointer<AboutWindow> opened = fixture.aboutWindow();
    if (hiddenFirst) {
        QTest::mouseClick(about.ok, Qt::LeftButton);
        QVERIFY(!opened->isVisible());
        QVERIFY(fixture.mainWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));
    }
    QVERIFY(fixture.tick(10));
    fixture.now = QTime(12, 0, 0); // what a fresh reading would show
    QVERIFY(fixture.pressF1());
    QCOMPARE(fixture.aboutWindow(), opened.data());
    QVERIFY(opened->isVisible());
    QCOMPARE(about.clock(), u"10:00:10"_s);
    QCOMPARE(fixture.quits, 0);
}

void TestProgram::closeAndReopenReadsTimeAfresh()
{
    QVERIFY(fixture.pressF1());
    QVERIFY(fixture.tick(5));
    fixture.aboutWindow()->close();
    fixture.processDeletes();
    QVERIFY(!fixture.aboutWindow());
    QCOMPARE(fixture.quits, 0);

    fixture.now = QTime(15, 30, 0);
    QVERIFY(fixture.pressF1());
    QCOMPARE(about.clock(), u"15:30:00"_s);
}

void TestProgram::okAfterMainClosedBringsFreshMain()
{
    QTest::keyClicks(main.input, u"100"_s);
    main.source[int(Scale::Celsius)]->click();
    QVERIFY(fixture.pressF1());
    fixture.mainWindow()->close();
    fixture.processDeletes();
    QVERIFY(!fixture.mainWindow());
    QCOMPARE(fixture.quits, 0);
    QVERIFY(fixture.aboutWindow()->isVisible());

    QTest::mouseClick(about.ok, Qt::LeftButton);
    QVERIFY(fixture.mainWindow());
    QVERIFY(QTest::qWaitForWindowExposed(fixture.mainWindow()));
    QVERIFY(fixture.findMain());
    QVERIFY(main.input->toPlainText().isEmpty());
    for (QRadioButton *button : fixture.mainWindow()->findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());
    QVERIFY(!fixture.aboutWindow()->isVisible());
    QCOMPARE(fixture.quits, 0);
}

void TestProgram::closingWindows_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("mainShows");
    QTest::addColumn<bool>("aboutShows");

    using enum Step;
    QTest::newRow("main alone closed: ends") << QList{CloseMain} << true << false << false;
    QTest::newRow("main closed, About hidden: ends with both")
        << QList{PressF1, PressOk, CloseMain} << true << false << false;
    QTest::newRow("main closed while About shows: goes on")
        << QList{PressF1, CloseMain} << false << false << true;
    QTest::newRow("main closed, then About: ends")
        << QList{PressF1, CloseMain, CloseAbout} << true << false << false;
    QTest::newRow("About closed: main goes on")
        << QList{PressF1, CloseAbout} << false << true << false;
}

// Closing a window with its close box asks nothing; the program ends once no window shows, and
// not before its last step.
void TestProgram::closingWindows()
{
    QFETCH(QList<Step>, steps);
    QFETCH(bool, ends);
    QFETCH(bool, mainShows);
    QFETCH(bool, aboutShows);

    for (const Step step : steps) {
        QCOMPARE(fixture.quits, 0);
        switch (step) {
        case Step::PressF1:
            QVERIFY(fixture.pressF1());
            break;
        case Step::PressOk:
            QTest::mouseClick(about.ok, Qt::LeftButton);
            break;
        case Step::CloseMain:
            fixture.mainWindow()->close();
            break;
        case Step::CloseAbout:
            fixture.aboutWindow()->close();
            break;
        }
        fixture.processDeletes();
    }
    QCOMPARE(fixture.quits, int(ends));
    QCOMPARE(fixture.mainWindow() && fixture.mainWindow()->isVisible(), mainShows);
    QCOMPARE(fixture.aboutWindow() && fixture.aboutWindow()->isVisible(), aboutShows);
    if (ends) // a hidden About window goes with the main one
        QVERIFY(!fixture.aboutWindow());
    QVERIFY(fixture.messages.shown().isEmpty());
}

void TestProgram::exitYesEndsEverything()
{
    QVERIFY(fixture.pressF1());
    fixture.messages.answers = {QMessageBox::Yes};
    main.exit->trigger();
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(fixture.quits, 1);
    QVERIFY(!fixture.mainWindow()->isVisible());
    QVERIFY(!fixture.aboutWindow()->isVisible());
}

void TestProgram::mainConvertsWhileAboutOpen()
{
    QVERIFY(fixture.pressF1());
    QVERIFY(fixture.aboutWindow()->isVisible());
    main.convert(u"373"_s, Scale::Kelvin, Scale::Fahrenheit);
    QCOMPARE(main.result->text(), u"212"_s);
}

// The windows, their menus and their message boxes in one face and size: Qt's fallback of 9
// points would otherwise set the boxes and open menus larger than the windows' 8.
void TestProgram::oneTextSizeEverywhere()
{
    QVERIFY(fixture.pressF1());
    const QFont text = fixture.mainWindow()->font();
    QCOMPARE(text.pointSizeF(), 8.0);
    QCOMPARE(fixture.aboutWindow()->font(), text);
    QMessageBox box;
    QMenu menu;
    for (const QWidget *widget : {static_cast<QWidget *>(&box), static_cast<QWidget *>(&menu),
                                  static_cast<QWidget *>(fixture.mainWindow()->menuBar())}) {
        QCOMPARE(widget->font().family(), text.family());
        QCOMPARE(widget->font().pointSizeF(), text.pointSizeF());
    }
}

// A desktop font too large for the screen: both windows fit it whole, with a title bar of a line
// and its margins above them (window managers draw them 20 to 37 pixels high at 20 points), in
// the desktop's face, its size made smaller.
void TestProgram::largeTextFitsTheScreen()
{
    QVERIFY(fixture.stop());
    const QFont fallback = QApplication::font();
    const auto restore = qScopeGuard([fallback] { QApplication::setFont(fallback); });
    QApplication::setFont(QFont(u"DejaVu Sans"_s, 28));
    QVERIFY(fixture.start());
    QVERIFY(fixture.pressF1());

    const QRect available = fixture.mainWindow()->screen()->availableGeometry();
    for (QWidget *window : {static_cast<QWidget *>(fixture.mainWindow()),
                            static_cast<QWidget *>(fixture.aboutWindow())}) {
        QCOMPARE(window->font().family(), u"DejaVu Sans"_s);
        QVERIFY(window->font().pointSizeF() < 28);
        const QSize framed = window->size() + QSize(0, window->fontMetrics().height() + 8);
        QVERIFY2(framed.width() <= available.width() && framed.height() <= available.height(),
                 qPrintable(u"%1 is %2x%3 with its title bar on %4x%5"_s.arg(window->objectName())
                                .arg(framed.width())
                                .arg(framed.height())
                                .arg(available.width())
                                .arg(available.height())));
    }
}

// A platform theme that names its font once the event loop runs (qt6ct): a window made after it
// fits the screen as well.
void TestProgram::textNamedLaterFitsToo()
{
    const QFont fallback = QApplication::font();
    const auto restore = qScopeGuard([fallback] { QApplication::setFont(fallback); });
    QApplication::setFont(QFont(u"DejaVu Sans"_s, 28));
    QVERIFY(fixture.pressF1());
    AboutWindow *window = fixture.aboutWindow();
    QCOMPARE(window->font().family(), u"DejaVu Sans"_s);
    QVERIFY(window->font().pointSizeF() < 28);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(window->height() + window->fontMetrics().height() + 8 <= available.height(),
             qPrintable(u"About is %1 high with its title bar on %2"_s.arg(window->height())
                            .arg(available.height())));
}

// On a dark palette the program draws with the style that gives the controls' edges their
// contrast, whatever style the desktop names.
void TestProgram::darkPaletteGetsVisibleEdges()
{
    QVERIFY(fixture.stop());
    const QPalette light = QApplication::palette();
    const QString styleName = QApplication::style()->name();
    const auto restore = qScopeGuard([light, styleName] {
        QApplication::setPalette(light);
        QApplication::setStyle(QStyleFactory::create(styleName));
    });
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    QVERIFY(fixture.start());
    QVERIFY(qobject_cast<VisibleControlsStyle *>(fixture.mainWindow()->style()));
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
