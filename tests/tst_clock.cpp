/*
 * Tests the clock helpers. StartClock builds a ClockFace of two-digit hour, minute and second
 * strings from a time source it is given, and the tests expect it to read that source once.
 * TickClock moves a face on by one second in place, carrying into minutes and hours and wrapping
 * after 23:59:59. Table rows check padding and carries, and a two-day loop checks every tick
 * against QTime.
 */
#include "core/clock.h"

#include <QTest>

#include <algorithm>

namespace {

// Builds a ClockFace from Latin-1 literals in the order hours, minutes, seconds, so that table
// rows stay short.
ClockFace face(const char *hours, const char *minutes, const char *seconds)
{
    return {QString::fromLatin1(hours), QString::fromLatin1(minutes), QString::fromLatin1(seconds)};
}

} // namespace

// Lets QTest data columns hold ClockFace values.
Q_DECLARE_METATYPE(ClockFace)

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void startReadsTheTimeOnce();
    void tick_data();
    void tick();
    void dayOfTicksWrapsAtMidnight();
};

void TestClock::start_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<ClockFace>("shown");

    QTest::newRow("padded") << QTime(9, 5, 7) << face("09", "05", "07");
    QTest::newRow("midnight") << QTime(0, 0, 0) << face("00", "00", "00");
    QTest::newRow("two digits") << QTime(23, 59, 59) << face("23", "59", "59");
}

void TestClock::start()
{
    QFETCH(QTime, time);
    QFETCH(ClockFace, shown);
    const ClockFace clock = StartClock([&] { return time; });
    QCOMPARE(clock.hours, shown.hours);
    QCOMPARE(clock.minutes, shown.minutes);
    QCOMPARE(clock.seconds, shown.seconds);
}

// One reading of the time of day gives all three fields: a start that straddles an hour must not
// show the hour after with the minutes and seconds before (11:59:59 for 10:59:59).
void TestClock::startReadsTheTimeOnce()
{
    const QTime readings[] = {QTime(10, 59, 59, 999), QTime(11, 0, 0), QTime(11, 0, 0)};
    int calls = 0;
    // The source returns the reading for its call count, stopping at the last entry. A second read
    // would see 11:00:00, which is why calls must end at 1.
    const ClockFace clock = StartClock([&] { return readings[std::min(calls++, 2)]; });
    QCOMPARE(clock.hours + u':' + clock.minutes + u':' + clock.seconds, QStringLiteral("10:59:59"));
    QCOMPARE(calls, 1);
}

void TestClock::tick_data()
{
    QTest::addColumn<ClockFace>("before");
    QTest::addColumn<ClockFace>("after");

    QTest::newRow("second") << face("12", "00", "08") << face("12", "00", "09");
    QTest::newRow("second gets no extra zero") << face("12", "00", "09") << face("12", "00", "10");
    // Fields without a leading zero are read as numbers, and after the tick every field comes out
    // padded to two digits.
    QTest::newRow("unpadded field reads the same") << face("9", "5", "7") << face("09", "05", "08");
    QTest::newRow("minute carry") << face("10", "58", "59") << face("10", "59", "00");
    QTest::newRow("hour carry") << face("10", "59", "59") << face("11", "00", "00");
    QTest::newRow("midnight") << face("23", "59", "59") << face("00", "00", "00");
}

void TestClock::tick()
{
    QFETCH(ClockFace, before);
    QFETCH(ClockFace, after);
    ClockFace clock = before;
    TickClock(clock);
    QCOMPARE(clock.hours, after.hours);
    QCOMPARE(clock.minutes, after.minutes);
    QCOMPARE(clock.seconds, after.seconds);
}

// Two days of ticks from a time of day agree with QTime's own arithmetic at every second.
void TestClock::dayOfTicksWrapsAtMidnight()
{
    const QTime start(13, 37, 42);
    ClockFace clock = StartClock([&] { return start; });
    // 172800 ticks, two full days, so midnight is crossed twice.
    for (int second = 1; second <= 2 * 24 * 3600; ++second) {
        TickClock(clock);
        // addSecs wraps past midnight, and "HH mm ss" gives two-digit fields, so the expected text
        // matches the face's format.
        const QString expected = start.addSecs(second).toString(QStringLiteral("HH mm ss"));
        const QString shown = clock.hours + u' ' + clock.minutes + u' ' + clock.seconds;
        // Fails at the first wrong tick, with its number in the message.
        if (shown != expected)
            QFAIL(qPrintable(
                QStringLiteral("tick %1: %2, want %3").arg(second).arg(shown, expected)));
    }
}

QTEST_APPLESS_MAIN(TestClock)
#include "tst_clock.moc"
