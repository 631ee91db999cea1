// Where windows go on the screen: kept whole within its available area, and a second window
// beside the first, or else clear of the part of the first a user works in.

#include "ui/onscreen.h"

#include <QTest>

class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void keptWithin_data();
    void keptWithin();
    void besideOrClear_data();
    void besideOrClear();
};

namespace {

// A laptop's screen with a task bar of 26 pixels at the bottom.
const QRect Laptop(0, 0, 1366, 742);

} // namespace

void TestOnScreen::keptWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside stays") << QRect(100, 50, 400, 300) << QRect(100, 50, 400, 300);
    QTest::newRow("a border past the left") << QRect(-5, 200, 400, 300) << QRect(0, 200, 400, 300);
    QTest::newRow("title bar above the top")
        << QRect(300, -22, 400, 300) << QRect(300, 0, 400, 300);
    QTest::newRow("under the task bar") << QRect(300, 600, 400, 300) << QRect(300, 442, 400, 300);
    QTest::newRow("past the right") << QRect(1200, 100, 400, 300) << QRect(966, 100, 400, 300);
    QTest::newRow("larger than the screen: its title bar in reach")
        << QRect(-40, -40, 1400, 800) << QRect(0, 0, 1400, 800);
}

void TestOnScreen::keptWithin()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    QCOMPARE(OnScreen::keptWithin(frame, Laptop), expected);
}

void TestOnScreen::besideOrClear_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QRect>("keepClear");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("coveredWidth"); // of keepClear, where nothing can leave it whole

    // The first window's title bar, menus and input box: its top left corner to the box's far one.
    auto start = [](const QRect &window) {
        return QRect(window.topLeft(), window.topLeft() + QPoint(160, 140));
    };
    const QRect small(100, 80, 340, 390);
    QTest::newRow("room on the right")
        << QSize(350, 370) << small << start(small) << QRect(448, 80, 350, 370) << 0;
    // Right is where the eye goes next: the left side is taken only where the right has no room.
    const QRect middle(500, 80, 340, 390);
    QTest::newRow("room on both sides: on the right")
        << QSize(350, 370) << middle << start(middle) << QRect(848, 80, 350, 370) << 0;
    const QRect atRight(1000, 80, 340, 390);
    QTest::newRow("room on the left only")
        << QSize(350, 370) << atRight << start(atRight) << QRect(642, 80, 350, 370) << 0;
    const QRect low(100, 500, 340, 390);
    QTest::newRow("top level, kept above the task bar")
        << QSize(350, 370) << low << start(low) << QRect(448, 372, 350, 370) << 0;
    // Large text on a laptop: the two do not fit side by side.
    const QRect centred(366, 10, 634, 700);
    QTest::newRow("no room beside, centred: against the right edge")
        << QSize(650, 690) << centred << start(centred) << QRect(716, 10, 650, 690) << 0;
    const QRect leftHalf(0, 10, 734, 700);
    QTest::newRow("no room beside, at the left: against the right edge")
        << QSize(650, 690) << leftHalf << start(leftHalf) << QRect(716, 10, 650, 690) << 0;
    const QRect rightHalf(632, 10, 734, 700);
    // Wider together than the screen, the first at its right edge: nothing leaves its start whole.
    QTest::newRow("no room beside, at the right: against the left edge")
        << QSize(650, 690) << rightHalf << start(rightHalf) << QRect(0, 52, 650, 690) << 18;
    // So wide that it would cover the input box at either edge: below it, on the side of more room.
    const QRect wideMain(300, 0, 900, 300);
    QTest::newRow("too wide for either edge: below the input box")
        << QSize(1200, 400) << wideMain << start(wideMain) << QRect(0, 149, 1200, 400) << 0;
}

void TestOnScreen::besideOrClear()
{
    QFETCH(QSize, size);
    QFETCH(QRect, other);
    QFETCH(QRect, keepClear);
    QFETCH(QRect, expected);
    QFETCH(int, coveredWidth);

    const QRect placed = OnScreen::besideOrClear(size, other, keepClear, Laptop, 8);
    QCOMPARE(placed, expected);
    QVERIFY(Laptop.contains(placed));
    QCOMPARE((placed & keepClear).width(), coveredWidth);
}

QTEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
