#include "visiblecontrolsstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EnoughContrast = 3.3; // WCAG asks 3; a little over, for antialiased edges
// A small circle's ring covers none of its pixels whole: a stronger colour, so that its most
// covered ones still stand out by 3.
constexpr double RingContrast = 4.5;

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    auto channel = [](float value) {
        return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette's text colour, softened towards `background` as far as it can be while it still
// stands out by enough: an edge, not a second text.
QColor edgeAgainst(const QColor &background, const QColor &text, double enough = EnoughContrast)
{
    for (int share = 45; share < 100; share += 5) {
        const double t = share / 100.0;
        const QColor edge =
            QColor::fromRgbF(float(text.redF() * t + background.redF() * (1 - t)),
                             float(text.greenF() * t + background.greenF() * (1 - t)),
                             float(text.blueF() * t + background.blueF() * (1 - t)));
        if (contrast(edge, background) >= enough)
            return edge;
    }
    return text;
}

bool needsVisibleEdges(const QPalette &palette, const QStyle *style)
{
    const bool dark =
        luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
    return dark || style->name().contains(QLatin1StringView("highcontrast"), Qt::CaseInsensitive);
}

} // namespace

VisibleControlsStyle::VisibleControlsStyle(QStyle *desktopStyle) : QProxyStyle(desktopStyle) {}

// On dark and high-contrast palettes, and wherever the style's option circle is taller than a
// line of text, as the buttons are (adwaita-qt's 22 pixels in a 17-pixel button): whether it fits
// is known only as a button is drawn, and where it fits on a light palette the wrapped style draws
// alone. Elsewhere (Fusion and Windows at most sizes) start-up is spared making a second style.
bool VisibleControlsStyle::isNeeded(const QPalette &palette, const QStyle *style, const QFont &font)
{
    return needsVisibleEdges(palette, style) ||
           style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight) > QFontMetrics(font).height();
}

void VisibleControlsStyle::installWhereNeeded()
{
    QStyle *current = QApplication::style();
    if (qobject_cast<VisibleControlsStyle *>(current) ||
        !isNeeded(QApplication::palette(), current, QApplication::font()))
        return;
    // A style of its own to wrap: the application's is deleted as it is replaced.
    if (QStyle *desktopStyle = QStyleFactory::create(current->name()))
        QApplication::setStyle(new VisibleControlsStyle(desktopStyle));
}

// The indicator no taller than its button, square, where the style put its centre: a style
// draws its circle inside the rectangle it is given, and an indicator taller than the button
// was cut at its top or bottom. The caption keeps its place.
QRect VisibleControlsStyle::subElementRect(SubElement element, const QStyleOption *option,
                                           const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const QRect button = option->rect;
    if (element != SE_RadioButtonIndicator || rect.height() <= button.height())
        return rect;
    const int side = std::min({rect.width(), rect.height(), button.height()});
    QRect fitted(0, 0, side, side);
    fitted.moveCenter(rect.center());
    fitted.moveTop(std::clamp(fitted.top(), button.top(), button.bottom() + 1 - side));
    return fitted;
}

// Where the wrapped style draws its circle in `option->rect`, in the painter's logical pixels:
// the pixels it covers, drawn once more on a picture of their own at the painter's scale.
// Styles leave a margin round it (adwaita-qt 2 pixels), or none (Fusion).
QRectF VisibleControlsStyle::drawnCircle(const QStyleOption *option, const QPainter *painter,
                                         const QWidget *widget) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
    QImage drawn((QSizeF(option->rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter onPicture(&drawn);
        onPicture.translate(-option->rect.topLeft());
        baseStyle()->drawPrimitive(PE_IndicatorRadioButton, option, &onPicture, widget);
    }
    int left = drawn.width(), top = drawn.height(), right = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) // nothing drawn: the whole indicator
        return QRectF(option->rect);
    // Square and centred on what was drawn, whichever side is the longer.
    const qreal side = std::max(right + 1 - left, bottom + 1 - top) / ratio;
    QRectF circle(0, 0, side, side);
    circle.moveCenter(QPointF(option->rect.topLeft()) +
                      QPointF(left + right + 1, top + bottom + 1) / (2 * ratio));
    return circle;
}

void VisibleControlsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QPalette &palette = option->palette;
    if (!needsVisibleEdges(palette, baseStyle()))
        return;
    const QColor window = palette.color(QPalette::Window);
    switch (element) {
    case PE_IndicatorRadioButton: {
        // On the style's own circle, through the middle of its outermost pixels, so that the
        // ring's four sides are whole pixels rather than two half-lit ones.
        const QRectF circle = drawnCircle(option, painter, widget).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(
            QPen(edgeAgainst(window, palette.color(QPalette::WindowText), RingContrast), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(circle);
        if (option->state & State_On) {
            // The chosen dot in the text's colour on the box's: it reads whatever the style
            // filled the circle with.
            const QPointF centre = circle.center();
            const qreal radius = circle.width() / 2;
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette.color(QPalette::Base));
            painter->drawEllipse(centre, radius * 0.6, radius * 0.6);
            painter->setBrush(palette.color(QPalette::Text));
            painter->drawEllipse(centre, radius * 0.35, radius * 0.35);
        }
        painter->restore();
        break;
    }
    case PE_Frame:
    case PE_FrameLineEdit:
        // The input box: a text box's border, on the window round it.
        if (qobject_cast<const QAbstractScrollArea *>(widget)) {
            painter->save();
            painter->setPen(edgeAgainst(window, palette.color(QPalette::WindowText)));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
        break;
    case PE_FrameFocusRect:
        if (option->state & State_KeyboardFocusChange) {
            const QColor highlight = palette.color(QPalette::Highlight);
            painter->save();
            painter->setPen(QPen(contrast(highlight, window) >= EnoughContrast
                                     ? highlight
                                     : palette.color(QPalette::WindowText),
                                 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
        break;
    default:
        break;
    }
}
