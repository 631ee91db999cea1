// The About window and the lifetime of both windows, with the program's seams replaced.

#include "about_window/aboutwindowlayout.h"
#include "support/programfixture.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Layout = AboutWindowLayout;

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() { QVERIFY(fixture.stop()); }

    void aboutWindowLayout();
    void aboutWindowIsFixedAndFocusesOk();
    void wholeAddressFitsItsBox();
    void addressKeepsSelectionInSightAfterTabbing_data();
    void addressKeepsSelectionInSightAfterTabbing();
    void aboutStartsClockFromTimeOfDay();
    void timerTicksTheClock();
    void okHidesAndClockKeepsCounting();
    void aboutTwiceDoesNotResetClock();
    void closeAndReopenReadsTimeAfresh();
    void okAfterMainClosedBringsFreshMain();
    void closingMainWithHiddenAboutEnds();
    void closingMainAloneEnds();
    void closingAboutAfterMainEnds();
    void closingAboutKeepsMain();
    void exitYesEndsEverything();
    void mainConvertsWhileAboutOpen();

private:
    ProgramFixture fixture;
    MainControls &main = fixture.main;
    AboutControls &about = fixture.about;
};

void TestProgram::aboutWindowLayout()
{
    QVERIFY(fixture.pressF1());
    const struct
    {
        QWidget *widget;
        const Placement &placement;
        QString text;
    } expected[] = {
        {about.picture, Layout::Picture, {}},       {about.credit, Layout::Credit, {}},
        {about.address, Layout::Address, {}},       {about.hours, Layout::Hours, u"10"_s},
        {about.minutes, Layout::Minutes, u"00"_s},  {about.seconds, Layout::Seconds, u"00"_s},
        {about.disclaimer, Layout::Disclaimer, {}}, {about.ok, Layout::OkButton, u"\u041Ek"_s},
    };
    for (const auto &control : expected) {
        QCOMPARE(control.widget->objectName(), QLatin1String(control.placement.name));
        QCOMPARE(control.widget->geometry(), control.placement.geometry());
        QCOMPARE(control.widget->parentWidget(), fixture.aboutWindow());
        if (auto *label = qobject_cast<QLabel *>(control.widget); label && !control.text.isEmpty())
            QCOMPARE(label->text(), control.text);
    }
    QCOMPARE(about.ok->text(), u"\u041Ek"_s);

    // The units beside the clock's numbers.
    const std::pair<const Placement &, QString> units[] = {{Layout::HoursUnit, u"ч."_s},
                                                           {Layout::MinutesUnit, u"мин."_s},
                                                           {Layout::SecondsUnit, u"сек."_s}};
    for (const auto &[placement, text] : units) {
        QLabel *unit = nullptr;
        QVERIFY(findControl(fixture.aboutWindow(), placement.name, unit));
        QCOMPARE(unit->geometry(), placement.geometry());
        QCOMPARE(unit->text(), text);
    }
}

void TestProgram::aboutWindowIsFixedAndFocusesOk()
{
    QVERIFY(fixture.pressF1());
    AboutWindow *window = fixture.aboutWindow();
    QCOMPARE(window->windowTitle(), u"О программе..."_s);
    QCOMPARE(window->size(), QSize(341, 339));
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
    QCOMPARE(about.address->selectedText(), about.address->text());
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

void TestProgram::okHidesAndClockKeepsCounting()
{
    QVERIFY(fixture.pressF1());
    QPointer<AboutWindow> opened = fixture.aboutWindow();
    QTest::mouseClick(about.ok, Qt::LeftButton);
    QVERIFY(!opened->isVisible());
    QVERIFY(fixture.mainWindow()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));

    QVERIFY(fixture.tick(10));
    fixture.now = QTime(12, 0, 0); // what a fresh reading would show
    QVERIFY(fixture.pressF1());
    QCOMPARE(fixture.aboutWindow(), opened.data());
    QVERIFY(opened->isVisible());
    QCOMPARE(about.clock(), u"10:00:10"_s);
    QCOMPARE(fixture.quits, 0);
}

void TestProgram::aboutTwiceDoesNotResetClock()
{
    QVERIFY(fixture.pressF1());
    QVERIFY(fixture.tick(3));
    fixture.now = QTime(12, 0, 0);
    QVERIFY(fixture.pressF1());
    QCOMPARE(about.clock(), u"10:00:03"_s);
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

void TestProgram::closingMainWithHiddenAboutEnds()
{
    QVERIFY(fixture.pressF1());
    QTest::mouseClick(about.ok, Qt::LeftButton);
    fixture.mainWindow()->close();
    fixture.processDeletes();
    QCOMPARE(fixture.quits, 1);
    QVERIFY(!fixture.aboutWindow());
    QVERIFY(fixture.messages.shown().isEmpty());
}

void TestProgram::closingMainAloneEnds()
{
    fixture.mainWindow()->close();
    fixture.processDeletes();
    QCOMPARE(fixture.quits, 1);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void TestProgram::closingAboutAfterMainEnds()
{
    QVERIFY(fixture.pressF1());
    fixture.mainWindow()->close();
    fixture.processDeletes();
    QCOMPARE(fixture.quits, 0);
    fixture.aboutWindow()->close();
    fixture.processDeletes();
    QCOMPARE(fixture.quits, 1);
}

void TestProgram::closingAboutKeepsMain()
{
    QVERIFY(fixture.pressF1());
    fixture.aboutWindow()->close();
    fixture.processDeletes();
    QVERIFY(!fixture.aboutWindow());
    QVERIFY(fixture.mainWindow()->isVisible());
    QCOMPARE(fixture.quits, 0);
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
    QTest::keyClicks(main.input, u"373"_s);
    main.source[int(Scale::Kelvin)]->click();
    main.target[int(Scale::Fahrenheit)]->click();
    QTest::mouseClick(main.calculate, Qt::LeftButton);
    QCOMPARE(main.result->text(), u"212"_s);
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
