#pragma once

#include <QProxyStyle>

// The desktop's own style, with the edges a user must see to find a control drawn to stand out
// from their background by at least 3:1 (WCAG 2.1, non-text contrast): the input box's border,
// an option button's circle and its chosen dot, the focus frame. Fusion under a dark palette
// (GNOME's Adwaita:dark through gtk3, qt6ct's darker scheme) draws them a shade off the window,
// and adwaita-qt's dark and high-contrast styles leave some of them out. Light palettes keep
// their style's edges. Under every palette, an option button's circle is kept inside its button:
// adwaita-qt's is 22 pixels, in buttons the layout makes 17 high, and was cut at the bottom.
class VisibleControlsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit VisibleControlsStyle(QStyle *desktopStyle);

    // Whether `style` needs wrapping for `palette` and text in `font`: a dark or high-contrast
    // palette, or an option circle taller than a line of the text, as the buttons are.
    static bool isNeeded(const QPalette &palette, const QStyle *style, const QFont &font);
    // Wraps the application's style where it is needed, once. Call before the first window is
    // made.
    static void installWhereNeeded();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;

private:
    QRectF drawnCircle(const QStyleOption *option, const QPainter *painter,
                       const QWidget *widget) const;
};
