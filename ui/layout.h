#pragma once

#include <QFont>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

// The windows are laid out in twips, 1440 to the inch: 15 to a logical pixel at 96 dots per inch.
// Qt scales logical pixels on high-density screens, so the layout keeps its proportions there.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// Where a control sits in its window, in twips, relative to the client area or to the frame it
// is in, and the name automation finds it by.
struct Placement
{
    const char *name;
    int left;
    int top;
    int width;
    int height;

    constexpr QRect geometry() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
    }
};

// The layout was drawn for 8-point type: the desktop's own size, often 9 or 10 points, would cut
// captions off. The face stays the desktop's.
inline QFont layoutFont(QFont font)
{
    font.setPointSize(8);
    return font;
}

// A window with a fixed single border: a title and a close button, no maximize or minimize.
inline constexpr Qt::WindowFlags FixedBorder = Qt::MSWindowsFixedSizeDialogHint |
                                               Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Names a control and puts it where the layout says.
template <typename Widget>
Widget *place(Widget *widget, const Placement &placement)
{
    widget->setObjectName(QLatin1String(placement.name));
    widget->setGeometry(placement.geometry());
    return widget;
}
