#include "about_window/form2.h"
#include "app/program.h"
#include "main_window/form1.h"
#include "support/messagerecorder.h"
#include "support/windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutWindowLayout_data();
    void aboutWindowLayout();
    void aboutWindowIsFixedAndFocusesOk();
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
    Form1 *main() const { return program->mainWindow(); }
    Form2 *about() const { return program->aboutWindow(); }
    void pressF1()
    {
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        QTest::keyClick(main(), Qt::Key_F1);
        QVERIFY(about());
        QVERIFY(QTest::qWaitForWindowExposed(about()));
    }
    // Delivers timer events to Timer1 as its interval passing would.
    void tick(int times = 1)
    {
        auto *timer = child<QTimer>(about(), "Timer1");
        QVERIFY(timer->isActive());
        for (int i = 0; i < times; ++i) {
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        }
    }
    QString clock() const
    {
        return child<QLabel>(about(), "Label3")->text() + u':' +
               child<QLabel>(about(), "Label2")->text() + u':' +
               child<QLabel>(about(), "Label1")->text();
    }

    MessageRecorder messages;
    QTime now;
    int quits = 0;
    Program *program = nullptr;
};

void TestProgram::init()
{
    messages = {};
    quits = 0;
    now = QTime(10, 0, 0);
    program = new Program({messages.seam(), [this] { return now; }, [this] { ++quits; }});
    program->start();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
}

void TestProgram::cleanup()
{
    delete program;
    processDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestProgram::aboutWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    auto row = [](const char *name, QRect geometry, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << text;
    };
    row("Picture1", {0, 0, 129, 345}, {});
    row("Label5", {136, 16, 185, 41}, {});
    row("Text1", {144, 72, 81, 16}, {});
    row("Label3", {136, 104, 17, 17}, u"10"_s);
    row("Label4", {168, 104, 25, 25}, u"ч."_s);
    row("Label2", {136, 144, 17, 17}, u"00"_s);
    row("Label6", {168, 144, 49, 25}, u"мин."_s);
    row("Label1", {136, 192, 17, 17}, u"00"_s);
    row("Label7", {168, 192, 41, 25}, u"сек."_s);
    row("Label8", {136, 224, 169, 65}, {});
    row("Command1", {256, 296, 73, 33}, u"\u041Ek"_s);
}

void TestProgram::aboutWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    pressF1();
    auto *widget = about()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (text.isEmpty())
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
}

void TestProgram::aboutWindowIsFixedAndFocusesOk()
{
    pressF1();
    QCOMPARE(about()->windowTitle(), u"О программе..."_s);
    QCOMPARE(about()->size(), QSize(341, 339));
    QCOMPARE(about()->minimumSize(), about()->maximumSize());
    QVERIFY(!(about()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(about()->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!about()->isModal());
    QVERIFY(!about()->parentWidget());
    QVERIFY(main()->isEnabled());

    auto *picture = child<QLabel>(about(), "Picture1");
    QCOMPARE(picture->pixmap().size(), QSize(124, 340));
    auto *address = child<QLineEdit>(about(), "Text1");
    QVERIFY(address->isReadOnly());
    QVERIFY(!address->hasFrame());
    QVERIFY(address->text().contains(u'@'));
    QVERIFY(!child<QLabel>(about(), "Label5")->text().isEmpty());
    QVERIFY(!child<QLabel>(about(), "Label8")->text().isEmpty());

    QVERIFY(QTest::qWaitForWindowActive(about()));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(about(), "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), address);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
}

void TestProgram::aboutStartsClockFromTimeOfDay()
{
    now = QTime(9, 5, 7);
    pressF1();
    QCOMPARE(clock(), u"09:05:07"_s);
    QCOMPARE(child<QTimer>(about(), "Timer1")->interval(), 1000);
}

void TestProgram::timerTicksTheClock()
{
    now = QTime(23, 59, 59);
    pressF1();
    tick();
    QCOMPARE(clock(), u"00:00:00"_s);
}

void TestProgram::okHidesAndClockKeepsCounting()
{
    pressF1();
    QPointer<Form2> opened = about();
    QTest::mouseClick(child<QPushButton>(about(), "Command1"), Qt::LeftButton);
    QVERIFY(!opened->isVisible());
    QVERIFY(main()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(main()));

    tick(10);
    now = QTime(12, 0, 0); // what a fresh reading would show
    pressF1();
    QCOMPARE(about(), opened.data());
    QVERIFY(about()->isVisible());
    QCOMPARE(clock(), u"10:00:10"_s);
    QCOMPARE(quits, 0);
}

void TestProgram::aboutTwiceDoesNotResetClock()
{
    pressF1();
    tick(3);
    now = QTime(12, 0, 0);
    pressF1();
    QCOMPARE(clock(), u"10:00:03"_s);
}

void TestProgram::closeAndReopenReadsTimeAfresh()
{
    pressF1();
    tick(5);
    about()->close();
    processDeletes();
    QVERIFY(!about());
    QCOMPARE(quits, 0);

    now = QTime(15, 30, 0);
    pressF1();
    QCOMPARE(clock(), u"15:30:00"_s);
}

void TestProgram::okAfterMainClosedBringsFreshMain()
{
    QTest::keyClicks(child<QPlainTextEdit>(main(), "Text1"), u"100"_s);
    child<QRadioButton>(main(), "Option1")->click();
    pressF1();
    main()->close();
    processDeletes();
    QVERIFY(!main());
    QCOMPARE(quits, 0);
    QVERIFY(about()->isVisible());

    QTest::mouseClick(child<QPushButton>(about(), "Command1"), Qt::LeftButton);
    QVERIFY(main());
    QVERIFY(QTest::qWaitForWindowExposed(main()));
    QVERIFY(child<QPlainTextEdit>(main(), "Text1")->toPlainText().isEmpty());
    for (QRadioButton *button : main()->findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());
    QVERIFY(!about()->isVisible());
    QCOMPARE(quits, 0);
}

void TestProgram::closingMainWithHiddenAboutEnds()
{
    pressF1();
    QTest::mouseClick(child<QPushButton>(about(), "Command1"), Qt::LeftButton);
    main()->close();
    processDeletes();
    QCOMPARE(quits, 1);
    QVERIFY(!about());
    QVERIFY(messages.shown.isEmpty());
}

void TestProgram::closingMainAloneEnds()
{
    main()->close();
    processDeletes();
    QCOMPARE(quits, 1);
    QVERIFY(messages.shown.isEmpty());
}

void TestProgram::closingAboutAfterMainEnds()
{
    pressF1();
    main()->close();
    processDeletes();
    QCOMPARE(quits, 0);
    about()->close();
    processDeletes();
    QCOMPARE(quits, 1);
}

void TestProgram::closingAboutKeepsMain()
{
    pressF1();
    about()->close();
    processDeletes();
    QVERIFY(!about());
    QVERIFY(main()->isVisible());
    QCOMPARE(quits, 0);
}

void TestProgram::exitYesEndsEverything()
{
    pressF1();
    messages.answers = {Message::AnswerYes};
    child<QAction>(main(), "mnuEnd")->trigger();
    QCOMPARE(quits, 1);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(!main()->isVisible());
    QVERIFY(!about()->isVisible());
}

void TestProgram::mainConvertsWhileAboutOpen()
{
    pressF1();
    QVERIFY(about()->isVisible());
    QTest::keyClicks(child<QPlainTextEdit>(main(), "Text1"), u"373"_s);
    child<QRadioButton>(main(), "Option3")->click();
    child<QRadioButton>(main(), "Option7")->click();
    QTest::mouseClick(child<QPushButton>(main(), "Command1"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(main(), "Label1")->text(), u"212"_s);
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
