#pragma once

#include <QRect>

// Where windows go on the screen, in the screen's coordinates, as pure geometry: a window's frame
// (title bar and borders included) and the screen's available area (less its task bars).
namespace OnScreen {

// `frame` moved as little as puts it whole within `available`; where it is larger, its top left
// corner at the area's, so that its title bar can still be reached.
QRect keptWithin(QRect frame, const QRect &available);

// A frame of `size` beside `other`, its top level with the other's, right of it or else left of
// it, `gap` pixels apart, where `available` has room for it whole. Where it has none, whole
// within `available` against the edge where `other` leaves more room, clear of `keepClear` (a
// part of the other that must stay in reach) at the other's top or below `keepClear`: the first
// of those places clear of it, or else the one that covers least of it.
QRect besideOrClear(const QSize &size, const QRect &other, const QRect &keepClear,
                    const QRect &available, int gap);

} // namespace OnScreen
