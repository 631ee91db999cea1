// What a person can throw at the program through its real windows: huge pastes, extreme
// numbers, windows opened and closed again and again.

#include "support/comparetext.h"
#include "support/memory.h"
#include "support/programfixture.h"

#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>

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

    void longPasteWarnsOnceAndConverts_data();
    void longPasteWarnsOnceAndConverts();
    void tooManyBlanksForALineLeaveTheBoxUnwrapped();
    void extremeResultShownWhole_data();
    void extremeResultShownWhole();
    void thousandOpenCloseCyclesLeaveNothingBehind();

private:
    ProgramFixture fixture;
    MainControls &main = fixture.main;
};

void TestRobustness::longPasteWarnsOnceAndConverts_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result"); // in Fahrenheit, the text read as Celsius

    // Each result is for the pasted text with one more key, "9", at its end.
    QTest::newRow("a megabyte of blanks, then a number")
        << QString((1 << 20) - 3, u' ') + u"-40"_s << u"-704,2"_s; // -409 °C
    QTest::newRow("a number and a word")
        << u"100"_s + QString(40, u' ') + u"градусов"_s << u"не число"_s;
    QTest::newRow("a megabyte of digits after a number")
        << u"-40 "_s + QString((1 << 20) - 4, u'7') << u"не число"_s;
}

// A paste is one change: one warning, nothing cut off; the next key warns again, and Calculate
// reads the whole text, as one number or as none.
void TestRobustness::longPasteWarnsOnceAndConverts()
{
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    main.input->insertPlainText(pasted);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(main.input->toPlainText(), pasted);

    QTest::keyClick(main.input, Qt::Key_9);
    QCOMPARE(fixture.messages.shown().size(), 2);

    main.chooseScales(Scale::Celsius, Scale::Fahrenheit);
    main.pressCalculate();
    COMPARE_TEXT(main.result->text(), result);
}

// The box wraps its lines, except where a line would end in more blanks than Qt can count
// (65535): such a text is laid out as one line, and the next text wraps again.
void TestRobustness::tooManyBlanksForALineLeaveTheBoxUnwrapped()
{
    const auto pasteOver = [this](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(main.input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(main.input, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents(); // the layout may wait for the event loop
        return main.input->document()->firstBlock().layout()->lineCount();
    };
    const QString wraps = QString(40, u'7');
    const QString tooManyBlanks = QString(0x10000, u' ') + u"-40"_s;

    QCOMPARE_GT(pasteOver(wraps), 1);
    QCOMPARE_GT(pasteOver(QString(0xffff, u' ') + u"-40"_s), 1);
    QCOMPARE(pasteOver(tooManyBlanks), 1);
    QCOMPARE(main.input->toPlainText(), tooManyBlanks);
    QCOMPARE_GT(pasteOver(wraps), 1);
}

// Whatever the route makes of an extreme number, the window shows all of it, smaller where it is
// long, and goes on at its own size with the next result. The digits themselves are tst_routes'
// and tst_numbertext's matter.
void TestRobustness::extremeResultShownWhole_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");

    using enum Scale;
    QTest::newRow("largest number") << u"1,79769313486232e+308"_s << Celsius << Reaumur;
    QTest::newRow("most negative number") << u"-1,79769313486232e+308"_s << Celsius << Kelvin;
    QTest::newRow("overflow to infinity") << u"1e308"_s << Celsius << Fahrenheit;
    QTest::newRow("typed minus infinity") << u"−∞"_s << Reaumur << Kelvin;
    QTest::newRow("smallest subnormal") << u"4,94065645841247e-324"_s << Reaumur << Celsius;
    QTest::newRow("a thousand digits") << QString(1000, u'9') << Celsius << Kelvin;
}

void TestRobustness::extremeResultShownWhole()
{
    QFETCH(QString, input);
    QFETCH(Scale, from);
    QFETCH(Scale, to);

    main.convert(input, from, to);
    QCOMPARE(main.input->toPlainText(), input);
    const QString shown = main.result->text();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(!shown.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(shown));
    QCOMPARE_LE(QFontMetrics(main.result->font()).horizontalAdvance(shown),
                main.result->contentsRect().width());

    main.convert(u"100"_s, Scale::Celsius, Scale::Fahrenheit);
    QCOMPARE(main.result->text(), u"212"_s);
    QCOMPARE(main.result->font().pointSizeF(), 18.0);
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
