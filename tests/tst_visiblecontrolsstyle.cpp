// The desktop's style as the windows draw with it: an option circle whole in its button under
// every installed style, and the ring drawn to stand out lying on the style's own circle.

#include "ui/visiblecontrolsstyle.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The pixels an indicator drawn by `style` covers, in the button's coordinates, drawn on a
// picture that reaches 8 pixels beyond the button on every side.
QRect drawnPixels(const QStyle *style, const QStyleOptionButton &option, const QRadioButton &button)
{
    constexpr int Margin = 8;
    QImage drawn(button.size() + QSize(2 * Margin, 2 * Margin),
                 QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.translate(Margin, Margin);
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &button);
    }
    QRect covered;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0)
                covered |= QRect(x - Margin, y - Margin, 1, 1);
    return covered;
}

QPalette darkPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Button, QColor(0x38, 0x38, 0x38));
    return palette;
}

} // namespace

class TestVisibleControlsStyle : public QObject
{
    Q_OBJECT

private slots:
    void optionCircleWholeInItsButton_data();
    void optionCircleWholeInItsButton();
    void neededOnDarkPalettesAndLargeCircles_data();
    void neededOnDarkPalettesAndLargeCircles();
};

void TestVisibleControlsStyle::optionCircleWholeInItsButton_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("height");

    QStringList styles = QStyleFactory::keys();
    // adwaita-qt's, where it is installed: their indicator is taller than the layout's buttons.
    for (const QString &adwaita : {u"Adwaita"_s, u"Adwaita-Dark"_s, u"Adwaita-HighContrast"_s,
                                   u"Adwaita-HighContrastInverse"_s}) {
        if (!styles.contains(adwaita, Qt::CaseInsensitive) && QStyleFactory::create(adwaita))
            styles.append(adwaita);
    }
    // 17 pixels: the option buttons at the design's size; 34 at twice it.
    for (const QString &style : styles) {
        for (const int height : {17, 34}) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s, %s, %d pixels high", qPrintable(style), dark ? "dark" : "light",
                              height)
                    << style << dark << height;
            }
        }
    }
}

// The indicator is square and inside the button, what the style draws there lies in the button,
// and where the palette asks for a ring that stands out, the ring lies on the style's own circle:
// one circle, whole.
void TestVisibleControlsStyle::optionCircleWholeInItsButton()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(int, height);

    QStyle *desktopStyle = QStyleFactory::create(style);
    QVERIFY(desktopStyle);
    auto wrapped = std::make_unique<VisibleControlsStyle>(desktopStyle);
    QRadioButton button(u"По Кельвину"_s);
    button.setStyle(wrapped.get());
    button.setGeometry(0, 0, 185, height);
    if (dark)
        button.setPalette(darkPalette(button.palette()));
    button.setChecked(true);

    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= QStyle::State_On;
    option.rect = wrapped->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    QVERIFY2(option.rect.width() == option.rect.height(),
             qPrintable(u"indicator %1x%2"_s.arg(option.rect.width()).arg(option.rect.height())));
    QVERIFY2(button.rect().contains(option.rect),
             qPrintable(u"indicator at %1,%2 %3x%3 in a button %4 high"_s.arg(option.rect.x())
                            .arg(option.rect.y())
                            .arg(option.rect.width())
                            .arg(height)));

    const QRect drawn = drawnPixels(wrapped.get(), option, button);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(button.rect().contains(drawn),
             qPrintable(u"drawn at %1,%2 %3x%4 in a button %5 high"_s.arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(height)));
    // Where the palette is light and the style is not one of high contrast, nothing is drawn
    // beyond the style's own circle either.
    const QRect own = drawnPixels(desktopStyle, option, button);
    QVERIFY2(
        drawn == own,
        qPrintable(u"drawn at %1,%2 %3x%4, the style's own circle at %5,%6 %7x%8"_s.arg(drawn.x())
                       .arg(drawn.y())
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(own.x())
                       .arg(own.y())
                       .arg(own.width())
                       .arg(own.height())));
}

void TestVisibleControlsStyle::neededOnDarkPalettesAndLargeCircles_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("needed");

    // Windows draws a 12-pixel circle; at 12 points a line is taller, at 6 points it is not.
    QTest::newRow("Windows, light, 12 points") << u"Windows"_s << false << 12.0 << false;
    QTest::newRow("Windows, dark, 12 points") << u"Windows"_s << true << 12.0 << true;
    QTest::newRow("Fusion, dark, 12 points") << u"Fusion"_s << true << 12.0 << true;
    QTest::newRow("Windows, light, 6 points") << u"Windows"_s << false << 6.0 << true;
}

// Dark palettes get the edges that stand out; light ones keep their style's, unless its option
// circle is taller than the buttons, which are a line of text high.
void TestVisibleControlsStyle::neededOnDarkPalettesAndLargeCircles()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(qreal, points);
    QFETCH(bool, needed);

    const std::unique_ptr<QStyle> desktopStyle(QStyleFactory::create(style));
    QVERIFY(desktopStyle);
    QFont font(u"DejaVu Sans"_s);
    font.setPointSizeF(points);
    const QPalette light = desktopStyle->standardPalette();
    QCOMPARE(
        VisibleControlsStyle::isNeeded(dark ? darkPalette(light) : light, desktopStyle.get(), font),
        needed);
}

QTEST_MAIN(TestVisibleControlsStyle)
#include "tst_visiblecontrolsstyle.moc"
