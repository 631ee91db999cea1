// What a person can throw at the program through its real windows: huge pastes, extreme
// numbers, windows opened and closed again and again.

#include "support/memory.h"
#include "support/programfixture.h"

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

} // namespace

Q_DECLARE_METATYPE(Scale)

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testlibHandler = qInstallMessageHandler(quietPlatform); }
    void init() { QVERIFY(fixture.start(QTime(0, 0, 0))); }
    void cleanup() { QVERIFY(fixture.stop()); }

    void megabytePasteWarnsOnceAndConverts();
    void extremeNumbers_data();
    void extremeNumbers();
    void thousandOpenCloseCyclesLeaveNothingBehind();

private:
    void convert(const QString &input, Scale from, Scale to)
    {
        main.input->setPlainText(input);
        main.source[int(from)]->click();
        main.target[int(to)]->click();
        main.calculate->click();
    }

    ProgramFixture fixture;
    MainControls &main = fixture.main;
};

void TestRobustness::megabytePasteWarnsOnceAndConverts()
{
    // A megabyte of blanks around a number still reads as the number.
    const QString pasted = QString((1 << 20) - 3, u' ') + u"-40"_s;
    main.input->insertPlainText(pasted);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(main.input->toPlainText().size(), pasted.size());

    QTest::keyClick(main.input, Qt::Key_9);
    QCOMPARE(fixture.messages.shown().size(), 2);

    main.source[int(Scale::Celsius)]->click();
    main.target[int(Scale::Fahrenheit)]->click();
    main.calculate->click();
    QCOMPARE(main.result->text(), u"-704,2"_s); // -409 °C
}

void TestRobustness::extremeNumbers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const char *input, Scale from, Scale to, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(input) << from << to
                            << QString::fromUtf8(expected);
    };
    using enum Scale;
    row("zero", "0", Kelvin, Celsius, "-273");
    row("negative zero", "-0", Celsius, Kelvin, "273");
    // 1.25 times the smallest double rounds back to it: its error allows one digit at most.
    row("subnormal", "4,94065645841247e-324", Reaumur, Celsius, "5e-324");
    row("subnormal plus offset", "4,94065645841247e-324", Celsius, Fahrenheit, "32");
    row("largest", "1,79769313486232e+308", Celsius, Reaumur, "1,43815450788985e+308");
    row("largest overflows", "1,79769313486232e+308", Celsius, Fahrenheit, "∞");
    row("F overflow to K", "1e308", Fahrenheit, Kelvin, "5,55555555555556e+307");
    row("typed infinity", "∞", Kelvin, Fahrenheit, "∞");
    row("typed minus infinity", "−∞", Reaumur, Kelvin, "-∞");
    row("beyond the range", "-1e999", Fahrenheit, Reaumur, "-∞");
    row("below the range", "1e-999", Fahrenheit, Celsius, "-17,7777777777778");
    row("thousand digits", "9999999999999999999999999999999999999999", Celsius, Kelvin, "1e+40");
    row("no number at all", "жарко", Kelvin, Reaumur, "не число");
}

void TestRobustness::extremeNumbers()
{
    QFETCH(QString, input);
    QFETCH(Scale, from);
    QFETCH(Scale, to);
    QFETCH(QString, expected);

    convert(input, from, to);
    QCOMPARE(main.result->text(), expected);
    QVERIFY(!main.result->text().contains(u"nan"_s, Qt::CaseInsensitive));

    // And the window goes on working.
    convert(u"100"_s, Scale::Celsius, Scale::Fahrenheit);
    QCOMPARE(main.result->text(), u"212"_s);
}

// Each cycle loads both windows afresh: About opens, the main window is closed while About
// shows, OK brings a fresh main window, About is closed.
void TestRobustness::thousandOpenCloseCyclesLeaveNothingBehind()
{
    auto cycle = [this] {
        if (!fixture.findMain())
            return false;
        main.about->trigger();
        AboutControls about;
        if (!fixture.aboutWindow() || !about.find(fixture.aboutWindow()))
            return false;
        fixture.mainWindow()->close();
        fixture.processDeletes();
        about.ok->click();
        fixture.aboutWindow()->close();
        fixture.processDeletes();
        QCoreApplication::processEvents();
        return true;
    };
    for (int i = 0; i < 50; ++i)
        QVERIFY(cycle()); // let caches settle
    const qint64 before = residentKiB();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(cycle());
        if (QApplication::allWidgets().size() != widgets)
            QFAIL(qPrintable(u"cycle %1 left %2 widgets, not %3"_s.arg(i)
                                 .arg(QApplication::allWidgets().size())
                                 .arg(widgets)));
    }
    const qint64 after = residentKiB();
    qInfo("resident memory: %lld KiB after 50 cycles, %lld KiB after 1050", before, after);
    QCOMPARE(fixture.quits, 0);
    QVERIFY(fixture.mainWindow()->isVisible());
#ifndef __SANITIZE_ADDRESS__ // which holds freed memory back on purpose; it checks leaks itself
    // A window kept alive per cycle would cost tens of KiB each, megabytes over the run.
    QVERIFY2(after - before < 2048, qPrintable(u"grew by %1 KiB"_s.arg(after - before)));
#endif
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
