#pragma once

#include <QString>
#include <QTime>

#include <functional>

// The About window's clock. It keeps no number of its own: its state is the three texts it shows,
// read from the time of day once and then counted on by one second a tick.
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

// A leading zero on every field of one digit.
void PadClock(ClockFace &clock);
