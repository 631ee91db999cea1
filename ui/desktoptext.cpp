#include "desktoptext.h"

#include <QApplication>
#include <QFontMetricsF>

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

} // namespace

DesktopText DesktopText::current()
{
    const QFont desktop = QApplication::font();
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
