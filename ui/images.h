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

// The About picture, drawn at twice the size for high-density screens. QPixmap::load caches by
// file name, so windows made again and again share one copy.
inline QPixmap thermometer(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap(QStringLiteral(":/images/thermometer.png"));
    QPixmap sharp(QStringLiteral(":/images/thermometer@2x.png"));
    sharp.setDevicePixelRatio(2);
    return sharp;
}
