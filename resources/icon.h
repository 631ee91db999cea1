#pragma once

#include <QIcon>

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
