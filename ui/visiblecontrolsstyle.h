#pragma once

#include <QProxyStyle>

// The desktop's own style, with the edges a user must see to find a control drawn to stand out
// from their background by at least 3:1 (WCAG 2.1, non-text contrast): the input box's border,
// an option button's circle and its chosen dot, the focus frame. Fusion under a dark palette
// (GNOME's Adwaita:dark through gtk3, qt6ct's darker scheme) draws them a shade off the window,
// and adwaita-qt's dark and high-contrast styles leave some of them out. Light palettes keep
// their style untouched.
class VisibleControlsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit VisibleControlsStyle(QStyle *desktopStyle);

    // Wraps the application's style where its palette is dark or the style one of high
    // contrast; does nothing elsewhere. Call before the first window is made.
    static void installWhereNeeded();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
