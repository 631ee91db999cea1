#pragma once

#include <QString>
#include <QTime>

#include <functional>

// The About window's clock. It keeps no number of its own: its state is the three texts it shows,
// read from the time of day once and then counted on by one second a tick.
// Kept as texts rather than a QTime: the labels are then the window's only copy of the time, so
// what the clock counts on from is always what it shows, and each carry stays a line of its own
// that the tests pin. A tick reads and writes three short texts once a second, which costs
// nothing anyone feels.
struct ClockFace
{
    QString hours;
    QString minutes;
    QString seconds;
};

// Where the clock reads the time of day.
using TimeOfDay = std::function<QTime()>;

// The face at the time of day, all three fields from one reading of it.
ClockFace StartClock(const TimeOfDay &now);

// One second on, carrying seconds into minutes, minutes into hours and hours past midnight.
void TickClock(ClockFace &clock);
