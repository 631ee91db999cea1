// What a person can throw at the program through its real windows: huge pastes, extreme
// numbers, windows opened and closed again and again, and days of clock ticks.

#include "about_window/form2.h"
#include "app/program.h"
#include "main_window/form1.h"
#include "support/messagerecorder.h"
#include "support/windows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The offscreen platform says once per window that it cannot raise it; a thousand windows would
// drown the report in that.
QtMessageHandler testlibHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support"_s))
        testlibHandler(type, context, message);
}

// Resident memory of this process, in KiB.
qint64 residentKiB()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testlibHandler = qInstallMessageHandler(quietPlatform); }
    void init();
    void cleanup();

    void megabytePasteWarnsOnceAndConverts();
    void extremeNumbers_data();
    void extremeNumbers();
    void thousandOpenCloseCyclesLeaveNothingBehind();
    void twoDaysOfTicksWrapEveryHourAndMidnight();

private:
    Form1 *main() const { return program->mainWindow(); }
    Form2 *about() const { return program->aboutWindow(); }
    void openAbout() { child<QAction>(main(), "mnuAbout")->trigger(); }
    void convert(const QString &input, const char *source, const char *target)
    {
        auto *text = child<QPlainTextEdit>(main(), "Text1");
        text->setPlainText(input);
        child<QRadioButton>(main(), source)->click();
        child<QRadioButton>(main(), target)->click();
        child<QPushButton>(main(), "Command1")->click();
    }
    QString result() const { return child<QLabel>(main(), "Label1")->text(); }

    MessageRecorder messages;
    QTime now;
    int quits = 0;
    Program *program = nullptr;
};

void TestRobustness::init()
{
    messages = {};
    quits = 0;
    now = QTime(0, 0, 0);
    program = new Program({messages.seam(), [this] { return now; }, [this] { ++quits; }});
    program->start();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
}

void TestRobustness::cleanup()
{
    delete program;
    processDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestRobustness::megabytePasteWarnsOnceAndConverts()
{
    auto *text = child<QPlainTextEdit>(main(), "Text1");
    const QString pasted = u"-40 "_s + QString((1 << 20) - 4, u'7');

    QElapsedTimer clock;
    clock.start();
    text->insertPlainText(pasted);
    const qint64 pasteMs = clock.elapsed();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(text->toPlainText().size(), pasted.size());

    clock.restart();
    QTest::keyClick(text, Qt::Key_9);
    const qint64 keyMs = clock.elapsed();
    QCOMPARE(messages.shown.size(), 2);

    child<QRadioButton>(main(), "Option1")->click();
    child<QRadioButton>(main(), "Option7")->click();
    clock.restart();
    child<QPushButton>(main(), "Command1")->click();
    const qint64 calculateMs = clock.elapsed();
    QCOMPARE(result(), u"-40"_s);
    qInfo("1 MiB paste: %lld ms; one more key: %lld ms; Calculate: %lld ms", pasteMs, keyMs,
          calculateMs);
}

void TestRobustness::extremeNumbers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const char *input, const char *source, const char *target,
                  const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(input) << QString::fromLatin1(source)
                            << QString::fromLatin1(target) << QString::fromUtf8(expected);
    };
    row("zero", "0", "Option3", "Option8", "-273");
    row("negative zero", "-0", "Option1", "Option6", "273");
    row("subnormal", "4,94065645841247e-324", "Option4", "Option8", "4,94065645841247e-324");
    row("subnormal plus offset", "4,94065645841247e-324", "Option1", "Option7", "32");
    row("largest", "1,79769313486232e+308", "Option1", "Option5", "1,43815450788985e+308");
    row("largest overflows", "1,79769313486232e+308", "Option1", "Option7", "∞");
    row("F overflow to K", "1e308", "Option2", "Option6", "5,55555555555556e+307");
    row("typed infinity", "∞", "Option3", "Option7", "∞");
    row("typed minus infinity", "−∞", "Option4", "Option6", "-∞");
    row("beyond the range", "-1e999", "Option2", "Option5", "-∞");
    row("below the range", "1e-999", "Option2", "Option8", "-17,7777777777778");
    row("thousand digits", "9999999999999999999999999999999999999999", "Option1", "Option6",
        "1e+40");
    row("no number at all", "жарко", "Option3", "Option5", "-218,4");
}

void TestRobustness::extremeNumbers()
{
    QFETCH(QString, input);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);

    convert(input, source.toLatin1(), target.toLatin1());
    QCOMPARE(result(), expected);
    QVERIFY(!result().contains(u"nan"_s, Qt::CaseInsensitive));

    // And the window goes on working.
    convert(u"100"_s, "Option1", "Option7");
    QCOMPARE(result(), u"212"_s);
}

// Each cycle loads both windows afresh: About opens, the main window is closed while About
// shows, OK brings a fresh main window, About is closed.
void TestRobustness::thousandOpenCloseCyclesLeaveNothingBehind()
{
    auto cycle = [this] {
        openAbout();
        main()->close();
        processDeletes();
        child<QPushButton>(about(), "Command1")->click();
        about()->close();
        processDeletes();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 50; ++i)
        cycle(); // let caches settle
    const qint64 before = residentKiB();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 1000; ++i) {
        cycle();
        if (QApplication::allWidgets().size() != widgets)
            QFAIL(qPrintable(u"cycle %1 left %2 widgets, not %3"_s.arg(i)
                                 .arg(QApplication::allWidgets().size())
                                 .arg(widgets)));
    }
    const qint64 after = residentKiB();
    qInfo("resident memory: %lld KiB after 50 cycles, %lld KiB after 1050", before, after);
    QCOMPARE(quits, 0);
    QVERIFY(main()->isVisible());
#ifndef __SANITIZE_ADDRESS__ // which holds freed memory back on purpose; it checks leaks itself
    // A window kept alive per cycle would cost tens of KiB each, megabytes over the run.
    QVERIFY2(after - before < 2048, qPrintable(u"grew by %1 KiB"_s.arg(after - before)));
#endif
}

void TestRobustness::twoDaysOfTicksWrapEveryHourAndMidnight()
{
    now = QTime(22, 59, 30);
    openAbout();
    auto *timer = child<QTimer>(about(), "Timer1");
    auto *hours = child<QLabel>(about(), "Label3");
    auto *minutes = child<QLabel>(about(), "Label2");
    auto *seconds = child<QLabel>(about(), "Label1");
    for (int second = 1; second <= 48 * 3600; ++second) {
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        const QString shown = hours->text() + u':' + minutes->text() + u':' + seconds->text();
        const QString expected = now.addSecs(second).toString(u"HH:mm:ss"_s);
        if (shown != expected)
            QFAIL(qPrintable(u"tick %1 shows %2, want %3"_s.arg(second).arg(shown, expected)));
    }
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
