#pragma once

#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <iterator>

// The program's icon for window frames and task switchers: only the small renderings, since every
// size it has is decoded at start-up.
inline QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/icons/32.png"));
    icon.addFile(QStringLiteral(":/images/icons/64.png"));
    return icon;
}

// The About picture: 124 × 340 logical pixels at the layout's design size.
inline constexpr QSize ThermometerSize(124, 340);

// The About picture `scale` times its design size, for a layout that grew with the desktop's
// text, in the device pixels of a screen at `devicePixelRatio`. Drawn at 1, 2, 4 and 8 times its
// size (resources/draw_images.py): the smallest drawing at least as large as needed is shrunk to
// it, as an enlarged one would be blurred. At the usual 1 and 2 device pixels a pixel that drawing
// is shown as it is, and no larger one is decoded. Beyond 8 (no screen and text size met so far)
// the largest is enlarged. QPixmap's loading caches by file name, so
// windows made again and again share one copy.
inline QPixmap thermometer(qreal devicePixelRatio, qreal scale = 1)
{
    static constexpr int Densities[] = {1, 2, 4, 8};
    const qreal density = devicePixelRatio * scale;
    const int *drawn = std::find_if(std::begin(Densities), std::end(Densities) - 1,
                                    [density](int drawnAt) { return drawnAt >= density; });
    QPixmap picture(*drawn == 1 ? QStringLiteral(":/images/thermometer.png")
                                : QStringLiteral(":/images/thermometer@%1x.png").arg(*drawn));
    const QSize pixels = (QSizeF(ThermometerSize) * density).toSize();
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
