#pragma once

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

    // In logical pixels, for a layout drawn `scale` times its design size (see DesktopText).
    // Each number is rounded on its own, as at the design size.
    constexpr QRect geometry(qreal scale = 1) const
    {
        auto pixels = [scale](int twips) {
            return twipsToPixels(scale == 1 ? twips : qRound(twips * scale));
        };
        return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
    }
};

// A window with a fixed single border: a title and a close button, no maximize or minimize.
inline constexpr Qt::WindowFlags FixedBorder = Qt::MSWindowsFixedSizeDialogHint |
                                               Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Names a control and puts it where the layout says, at the layout's scale.
template <typename Widget>
Widget *place(Widget *widget, const Placement &placement, qreal scale)
{
    widget->setObjectName(QLatin1String(placement.name));
    widget->setGeometry(placement.geometry(scale));
    return widget;
}
