#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon for window frames and task switchers. Only the small renderings: the window
// system is sent every size the icon has, and decoding the 256-pixel one cost the main window
// about 4 ms of its start-up.
inline QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/icons/32.png"));
    icon.addFile(QStringLiteral(":/images/icons/64.png"));
    return icon;
}

// The About picture, drawn at twice the size for high-density screens, and `scale` times its
// 124 × 340 logical pixels for a layout that grew with the desktop's text. QPixmap::load caches
// by file name, so windows made again and again share one copy.
inline QPixmap thermometer(qreal devicePixelRatio, qreal scale = 1)
{
    const qreal density = devicePixelRatio * scale;
    if (density <= 1 && scale == 1)
        return QPixmap(QStringLiteral(":/images/thermometer.png"));
    QPixmap sharp(density <= 1 ? QStringLiteral(":/images/thermometer.png")
                               : QStringLiteral(":/images/thermometer@2x.png"));
    if (scale == 1) {
        sharp.setDevicePixelRatio(2);
        return sharp;
    }
    const QSize pixels = (QSizeF(124, 340) * density).toSize();
    QPixmap scaled = sharp.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}
