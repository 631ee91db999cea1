// The embedded pictures: the About picture drawn for the screen and the text size it is shown at.

#include "ui/images.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// How far, on average over every channel of every pixel, `image` is from the largest drawing of
// the picture shrunk smoothly to its size: small for a shrunk drawing, large for an enlarged,
// blurred one.
double distanceFromLargest(const QImage &image)
{
    QSize largestSize;
    QString largest;
    for (const QString &name : QDir(u":/images"_s).entryList({u"thermometer*.png"_s})) {
        const QSize size = QImageReader(u":/images/"_s + name).size();
        if (size.width() > largestSize.width()) {
            largestSize = size;
            largest = u":/images/"_s + name;
        }
    }
    const QImage reference =
        QImage(largest)
            .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QImage shown = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * shown.width() * shown.height());
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void thermometerAtTheSizeShown_data();
    void thermometerAtTheSizeShown();
};

void TestImages::thermometerAtTheSizeShown_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<qreal>("scale");

    QTest::newRow("design size") << 1.0 << 1.0;
    QTest::newRow("high density") << 2.0 << 1.0;
    QTest::newRow("screen at 1.25") << 1.25 << 1.0;
    QTest::newRow("screen at 1.5, text at 14 points") << 1.5 << 1.75;
    QTest::newRow("text at 20 points") << 1.0 << 2.53;
    QTest::newRow("text at 16 points") << 1.0 << 2.0;
    QTest::newRow("high density, text at 20 points") << 2.0 << 2.53;
}

// As many device pixels as the picture covers on the screen, at the layout's scale, and as sharp
// as its largest drawing: shrunk, never enlarged.
void TestImages::thermometerAtTheSizeShown()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(qreal, scale);

    const QPixmap picture = thermometer(devicePixelRatio, scale);
    QVERIFY(!picture.isNull());
    const qreal density = devicePixelRatio * scale;
    QCOMPARE(picture.size(), QSize(qRound(124 * density), qRound(340 * density)));
    QCOMPARE(picture.devicePixelRatio(), devicePixelRatio);
    const double distance = distanceFromLargest(picture.toImage());
    QVERIFY2(distance < 1.0,
             qPrintable(u"%1 levels a channel from the largest drawing shrunk"_s.arg(distance)));
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
