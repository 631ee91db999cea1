#include "clock.h"

#include "core/numbertext.h"

namespace {

void pad(QString &field)
{
    if (field.size() < 2)
        field.prepend(u'0');
}

// A leading zero on every field of one digit.
void PadClock(ClockFace &clock)
{
    pad(clock.seconds);
    pad(clock.minutes);
    pad(clock.hours);
}

} // namespace

ClockFace StartClock(const TimeOfDay &now)
{
    // One reading for all three fields: read one by one, a start at 10:59:59.999 could take the
    // hour from the next reading and show 11:59:59, an hour off for as long as the window lives.
    const QTime time = now();
    ClockFace clock;
    clock.seconds = NumberText(time.second());
    clock.minutes = NumberText(time.minute());
    clock.hours = NumberText(time.hour());
    PadClock(clock);
    return clock;
}

void TickClock(ClockFace &clock)
{
    clock.seconds = NumberText(ReadNumber(clock.seconds) + 1);
    if (ReadNumber(clock.seconds) > 59) {
        clock.seconds = QStringLiteral("0");
        clock.minutes = NumberText(ReadNumber(clock.minutes) + 1);
    }
    if (ReadNumber(clock.minutes) > 59) {
        clock.minutes = QStringLiteral("0");
        clock.hours = NumberText(ReadNumber(clock.hours) + 1);
    }
    if (ReadNumber(clock.hours) > 23)
        clock.hours = QStringLiteral("0");
    PadClock(clock);
}
