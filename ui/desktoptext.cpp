#include "desktoptext.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace {

// What QApplication::font() is when no platform theme gave a font: Qt's generic Unix theme (also
// behind its GNOME theme without gtk3) and the offscreen platform name this family and size.
bool isQtFallback(const QFont &font)
{
    return font.family() == QLatin1StringView("Sans Serif") && font.pointSizeF() == 9;
}

// A dialog unit: the average width of the alphabet's letters, and the height of a line.
QSizeF textUnit(const QFont &font)
{
    const QFontMetricsF metrics(font);
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(alphabet) / qreal(alphabet.size()), metrics.height()};
}

// What a window needs beyond its client area, in logical pixels, for text of this line height:
// its menu bar, a line and its margins, and a title bar and borders, which window managers draw
// a line high or less at large text.
QSize frameAllowance(qreal lineHeight)
{
    return {16, qCeil(2 * lineHeight) + 16};
}

QFont scaledBy(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, qFloor(font.pixelSize() * factor)));
    return font;
}

} // namespace

DesktopText DesktopText::forFont(const QFont &desktop)
{
    if (isQtFallback(desktop)) {
        QFont design = desktop;
        design.setPointSizeF(DesignPointSize);
        return {design, 1};
    }
    QFont design(QStringLiteral("Sans Serif"));
    design.setPointSizeF(DesignPointSize);
    const QSizeF drawn = textUnit(design);
    const QSizeF now = textUnit(desktop);
    // Hinting rounds each size's metrics its own way: the ratio of the sizes is kept as a floor,
    // so that text drawn at twice the size always has twice the room.
    const qreal sizes = desktop.pointSizeF() > 0 ? desktop.pointSizeF() / DesignPointSize : 0;
    return {desktop, std::max({sizes, now.width() / drawn.width(), now.height() / drawn.height()})};
}

DesktopText DesktopText::current()
{
    return forFont(QApplication::font());
}

DesktopText DesktopText::fittedTo(const QSize &available, const QSize &designSize,
                                  qreal devicePixelRatio) const
{
    const QSize room = available - frameAllowance(QFontMetricsF(font).height());
    const qreal fits = std::min(qreal(room.width()) / designSize.width(),
                                qreal(room.height()) / designSize.height());
    const qreal largest = std::max(fits, std::min(qreal(1), 1 / devicePixelRatio));
    // The scale of a smaller font is measured again, as it was for the desktop's, and the font
    // made smaller still where hinting gave it more room than its size.
    DesktopText fitted = *this;
    for (int attempt = 0; attempt < 4 && fitted.scale > largest; ++attempt)
        fitted = forFont(scaledBy(fitted.font, largest / fitted.scale * 0.995));
    return fitted;
}
