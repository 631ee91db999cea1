// The windows' text against the desktop's font and the screen: the layout grows with the text the
// desktop names, and shrinks only as far as the windows must to fit the screen whole.

#include "main_window/mainwindowlayout.h"
#include "ui/desktoptext.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QFont dejaVu(qreal points)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPointSizeF(points);
    return font;
}

// The main window's client area, in logical pixels at the design's size.
QSize designSize()
{
    return MainWindowLayout::Client.geometry().size();
}

// Height that window takes at `text`'s scale with a menu bar and a title bar a line high each.
int framedHeight(const DesktopText &text)
{
    const qreal line = QFontMetricsF(text.font).height();
    return MainWindowLayout::Client.geometry(text.scale).height() + qCeil(2 * line) + 16;
}

} // namespace

class TestDesktopText : public QObject
{
    Q_OBJECT

private slots:
    void followsTheDesktopFont_data();
    void followsTheDesktopFont();
    void shrinksOnlyToFitTheScreen_data();
    void shrinksOnlyToFitTheScreen();
    void neverBelowTheDesignOnScreen_data();
    void neverBelowTheDesignOnScreen();
};

void TestDesktopText::followsTheDesktopFont_data()
{
    QTest::addColumn<QFont>("desktop");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("leastScale");

    QFont fallback(u"Sans Serif"_s);
    fallback.setPointSizeF(9);
    // Nobody chose Qt's fallback: the design's 8 points and its exact pixels.
    QTest::newRow("Qt's fallback") << fallback << u"Sans Serif"_s << 8.0 << 1.0;
    QTest::newRow("DejaVu Sans 8") << dejaVu(8) << u"DejaVu Sans"_s << 8.0 << 1.0;
    QTest::newRow("DejaVu Sans 12") << dejaVu(12) << u"DejaVu Sans"_s << 12.0 << 1.5;
    QTest::newRow("DejaVu Sans 20") << dejaVu(20) << u"DejaVu Sans"_s << 20.0 << 2.5;
}

void TestDesktopText::followsTheDesktopFont()
{
    QFETCH(QFont, desktop);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(qreal, leastScale);

    const DesktopText text = DesktopText::forFont(desktop);
    QCOMPARE(text.font.family(), family);
    QCOMPARE(text.font.pointSizeF(), points);
    // At least the ratio of the sizes, so that twice the text always has twice the room; a
    // little more where the face is wider or taller than the design's.
    QVERIFY2(text.scale >= leastScale && text.scale < leastScale * 1.3,
             qPrintable(u"scale %1"_s.arg(text.scale)));
}

void TestDesktopText::shrinksOnlyToFitTheScreen_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QSize>("available");

    // A laptop's screen less a task bar, then a larger one, then scaled by 1.25 and by 2.
    QTest::newRow("8 points, 1366x742") << 8.0 << QSize(1366, 742);
    QTest::newRow("14 points, 1366x742") << 14.0 << QSize(1366, 742);
    QTest::newRow("20 points, 1366x742") << 20.0 << QSize(1366, 742);
    QTest::newRow("20 points, 1280x776") << 20.0 << QSize(1280, 776);
    QTest::newRow("20 points, 1920x1050") << 20.0 << QSize(1920, 1050);
    QTest::newRow("16 points, 1093x594") << 16.0 << QSize(1093, 594);
}

// The text is the desktop's where the window fits; where it would not, the same face, smaller,
// and the window then fits, but with no more than a few percent of the screen to spare. The
// windows measure the font they are given again: that measure fits too.
void TestDesktopText::shrinksOnlyToFitTheScreen()
{
    QFETCH(qreal, points);
    QFETCH(QSize, available);

    const DesktopText desktop = DesktopText::forFont(dejaVu(points));
    const DesktopText fitted = desktop.fittedTo(available, designSize());
    const DesktopText remeasured = DesktopText::forFont(fitted.font);
    QCOMPARE(fitted.font.family(), u"DejaVu Sans"_s);
    QCOMPARE(remeasured.scale, fitted.scale);
    if (framedHeight(desktop) <= available.height()) {
        QCOMPARE(fitted.font, desktop.font);
        QCOMPARE(fitted.scale, desktop.scale);
        return;
    }
    const int height = framedHeight(fitted);
    QVERIFY2(height <= available.height(),
             qPrintable(u"%1 pixels high on %2"_s.arg(height).arg(available.height())));
    if (fitted.scale > 1) // not held at the design's size (below)
        QVERIFY2(height >= available.height() * 0.93,
                 qPrintable(u"%1 pixels high on %2: shrunk more than it had to"_s.arg(height).arg(
                     available.height())));
    QVERIFY(fitted.font.pointSizeF() < points);
}

void TestDesktopText::neverBelowTheDesignOnScreen_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<qreal>("leastScale");

    QTest::newRow("plain screen") << 1.0 << 1.0;
    QTest::newRow("scaled by 1.5") << 1.5 << 1 / 1.5;
    QTest::newRow("scaled by 2") << 2.0 << 0.5;
}

// A screen too small for the window even at the design's size: the text stays as large on the
// screen as the design's 8 points at 96 dots per inch, whatever part of the window then lies off
// it, rather than shrink to nothing.
void TestDesktopText::neverBelowTheDesignOnScreen()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(qreal, leastScale);

    const DesktopText fitted =
        DesktopText::forFont(dejaVu(20)).fittedTo(QSize(300, 200), designSize(), devicePixelRatio);
    QVERIFY2(fitted.scale >= leastScale * 0.99 && fitted.scale < leastScale * 1.1,
             qPrintable(u"scale %1"_s.arg(fitted.scale)));
}

QTEST_MAIN(TestDesktopText)
#include "tst_desktoptext.moc"
