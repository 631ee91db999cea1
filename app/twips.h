#pragma once

#include <QFont>
#include <QRect>

// The windows are laid out in twips, 1440 to the inch: 15 to a logical pixel at 96 dots per inch.
// Qt scales logical pixels on high-density screens, so the layout keeps its proportions there.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// The layout was drawn for 8-point type: the desktop's own size, often 9 or 10 points, would cut
// captions off. The face stays the desktop's.
inline QFont layoutFont(QFont font)
{
    font.setPointSize(8);
    return font;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
