/*
 * Places window frames by plain rectangle arithmetic. keptWithin clamps a frame into an area;
 * besideOrClear first tries the two sides of another window, then falls back to edge positions,
 * and uses keptWithin both to level the frame with the other's top and to pull each fallback into
 * the area.
 */
#include "onscreen.h"

#include <algorithm>
#include <limits>

namespace OnScreen {

QRect keptWithin(QRect frame, const QRect &available)
{
    // right() + 1 is the area's exclusive edge. For example, with an area of 0..1919, a width of
    // 400 and a left of 1700, min(1700, 1520) gives 1520. A frame wider than the area gets its
    // left edge back through the max.
    frame.moveLeft(
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

QRect besideOrClear(const QSize &size, const QRect &other, const QRect &keepClear,
                    const QRect &available, int gap)
{
    const QRect level = keptWithin(QRect(other.topLeft(), size), available);
    for (const int left : {other.right() + 1 + gap, other.left() - gap - size.width()}) {
        const QRect frame(QPoint(left, level.top()), size);
        if (available.contains(frame))
            return frame;
    }
    const bool moreRoomRight = available.right() - other.right() >= other.left() - available.left();
    const int nearEdge = moreRoomRight ? available.right() + 1 - size.width() : available.left();
    const int farEdge = moreRoomRight ? available.left() : available.right() + 1 - size.width();
    // The first place that leaves `keepClear` whole in sight; where none does, the one that
    // covers least of it.
    QRect best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const int top : {level.top(), keepClear.bottom() + 1 + gap}) {
        for (const int left : {nearEdge, farEdge}) {
            const QRect frame = keptWithin(QRect(QPoint(left, top), size), available);
            const QRect covered = frame & keepClear;
            const qint64 area = qint64(covered.width()) * covered.height();
            // The strict less-than keeps the earliest candidate on a tie, so the first place that
            // covers none of keepClear wins.
            if (area < leastCovered) {
                best = frame;
                leastCovered = area;
            }
        }
    }
    return best;
}

} // namespace OnScreen
