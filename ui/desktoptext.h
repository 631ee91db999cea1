#pragma once

#include <QFont>
#include <QSize>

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

    // The text for a desktop whose font is `desktop`.
    static DesktopText forFont(const QFont &desktop);
    // The text for the application's font: the desktop's, or what the program made of it.
    static DesktopText current();

    // This text, made smaller where a window of `designSize` (logical pixels at the design's
    // size, its client area) would not fit `available` whole, its menu bar and the window
    // manager's title bar and borders included. Never smaller than the design's size on a screen
    // of `devicePixelRatio`: on a screen scaled up, the layout may shrink to what the design
    // would take in device pixels.
    DesktopText fittedTo(const QSize &available, const QSize &designSize,
                         qreal devicePixelRatio = 1) const;
};
