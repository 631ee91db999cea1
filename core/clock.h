#pragma once

#include <QString>
#include <QTime>

#include <functional>

// The About window's clock, kept as the three texts it shows so that it counts on from them.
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
