#include "resultfont.h"

#include <QFontMetrics>

#include <algorithm>

QFont resultFont(QFont font, const QString &text, int room, qreal largest, qreal smallest)
{
    font.setPointSizeF(largest);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width <= room)
        return font;
    // Proportional first; hinting can still leave it a little wide, so step down after.
    qreal size = std::max(smallest, largest * room / width);
    font.setPointSizeF(size);
    while (size > smallest && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(size = std::max(smallest, size - 0.5));
    return font;
}
