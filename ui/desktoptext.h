#pragma once

#include <QFont>

// The type both windows are set in, and how large their layout is drawn for it. The layout was
// drawn for 8-point type. Where the desktop names a font (a platform theme: GNOME's through
// gtk3, qt6ct, KDE's), the windows take it, face and size, and the layout grows or shrinks with
// it as a dialog's units follow its font, so that people who enlarge their text get it
// everywhere. Where nothing names one, Qt falls back on "Sans Serif" at 9 points, which nobody
// chose: the windows keep the design's 8 points and its exact pixels.
struct DesktopText
{
    static constexpr qreal DesignPointSize = 8;

    QFont font;
    qreal scale = 1; // the desktop's text against the design's, in width or height, whichever more

    static DesktopText current();
};
