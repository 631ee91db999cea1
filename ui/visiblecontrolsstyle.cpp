#include "visiblecontrolsstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EnoughContrast = 3.3; // WCAG asks 3; a little over, for antialiased edges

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
QColor edgeAgainst(const QColor &background, const QColor &text)
{
    for (int share = 45; share < 100; share += 5) {
        const double t = share / 100.0;
        const QColor edge =
            QColor::fromRgbF(float(text.redF() * t + background.redF() * (1 - t)),
                             float(text.greenF() * t + background.greenF() * (1 - t)),
                             float(text.blueF() * t + background.blueF() * (1 - t)));
        if (contrast(edge, background) >= EnoughContrast)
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

void VisibleControlsStyle::installWhereNeeded()
{
    QStyle *current = QApplication::style();
    if (qobject_cast<VisibleControlsStyle *>(current) ||
        !needsVisibleEdges(QApplication::palette(), current))
        return;
    // A style of its own to wrap: the application's is deleted as it is replaced.
    if (QStyle *desktopStyle = QStyleFactory::create(current->name()))
        QApplication::setStyle(new VisibleControlsStyle(desktopStyle));
}

void VisibleControlsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QPalette &palette = option->palette;
    const QColor window = palette.color(QPalette::Window);
    switch (element) {
    case PE_IndicatorRadioButton: {
        // Through the middle of the outermost pixels, so that the ring's four sides are whole
        // pixels rather than two half-lit ones.
        const QRectF circle = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(edgeAgainst(window, palette.color(QPalette::WindowText)), 1));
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
