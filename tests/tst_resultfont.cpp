// The result's type against the room it has: its own size where the text fits, smaller where it
// does not, never below the smallest size, whatever the layout's scale.

#include "main_window/resultfont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

class TestResultFont : public QObject
{
    Q_OBJECT

private slots:
    void fitsItsRoom_data();
    void fitsItsRoom();
};

void TestResultFont::fitsItsRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("scale");      // the layout's, as both sizes follow it
    QTest::addColumn<QString>("expected"); // "largest", "between" or "smallest"

    // The label is 121 pixels wide at the design's size (1815 twips).
    for (const qreal scale : {1.0, 2.0}) {
        const QByteArray at = scale == 1 ? " at the design's size" : " at twice the size";
        QTest::newRow("short" + at) << u"212"_s << scale << u"largest"_s;
        QTest::newRow("15 digits" + at) << u"37,7777777777778"_s << scale << u"between"_s;
        QTest::newRow("40 digits" + at) << QString(40, u'8') << scale << u"smallest"_s;
    }
}

void TestResultFont::fitsItsRoom()
{
    QFETCH(QString, text);
    QFETCH(qreal, scale);
    QFETCH(QString, expected);

    const int room = qRound(121 * scale);
    const qreal largest = 18 * scale;
    const qreal smallest = 6 * scale;
    QFont face(u"DejaVu Sans"_s);
    const QFont font = resultFont(face, text, room, largest, smallest);
    QCOMPARE(font.family(), face.family());
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (expected == u"largest"_s) {
        QCOMPARE(font.pointSizeF(), largest);
    } else if (expected == u"between"_s) {
        QVERIFY2(font.pointSizeF() < largest && font.pointSizeF() > smallest,
                 qPrintable(u"%1 points"_s.arg(font.pointSizeF())));
        QVERIFY2(width <= room, qPrintable(u"%1 pixels in %2"_s.arg(width).arg(room)));
        // No more than half a point smaller than it had to be.
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 0.5);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > room);
    } else {
        QCOMPARE(font.pointSizeF(), smallest);
    }
}

QTEST_MAIN(TestResultFont)
#include "tst_resultfont.moc"
