#include "conversion/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using Limits = std::numeric_limits<double>;

namespace {

// Exact comparison, the sign of zero included: QCOMPARE would compare doubles fuzzily.
bool same(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b) || (a == b && a != 0);
}

QByteArray describe(double actual, double expected)
{
    return QByteArray("got ") + QByteArray::number(actual, 'g', 17) + ", want " +
           QByteArray::number(expected, 'g', 17);
}

// How far NumberText may move a value: half a unit of its 15th significant digit, and the
// rounding of that decimal to the nearest double.
double allowedError(double x)
{
    const double halfDigit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
    const double ulp = std::nextafter(std::fabs(x), Limits::infinity()) - std::fabs(x);
    return halfDigit * (1 + 1e-12) + ulp;
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void numberTextWithin_data();
    void numberTextWithin();
    void numberTextWithinOfRandomValues();
    void readNumber_data();
    void readNumber();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfRandomBitPatterns();
};

void TestNumberText::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero has no sign") << -0.0 << "0";
    QTest::newRow("clock digit") << 7.0 << "7";
    QTest::newRow("clock 59") << 59.0 << "59";
    QTest::newRow("clock 60") << 60.0 << "60";
    QTest::newRow("whole") << 212.0 << "212";
    QTest::newRow("negative") << -40.0 << "-40";
    QTest::newRow("float noise hidden") << 36.6 * 1.8 + 32 << "97,88";
    QTest::newRow("15 digits kept") << (5.0 / 9.0) * 68 << "37,7777777777778";
    QTest::newRow("small fraction") << 0.0001 << "0,0001";
    QTest::newRow("exponent below") << 0.00001 << "1e-05";
    QTest::newRow("15 digit integer") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digit integer") << 1234567890123456.0 << "1,23456789012346e+15";
    QTest::newRow("exponent above") << 1e21 << "1e+21";
    QTest::newRow("largest") << Limits::max() << "1,79769313486232e+308";
    QTest::newRow("most negative") << Limits::lowest() << "-1,79769313486232e+308";
    QTest::newRow("smallest subnormal") << Limits::denorm_min() << "4,94065645841247e-324";
    QTest::newRow("infinity") << Limits::infinity() << "∞";
    QTest::newRow("minus infinity") << -Limits::infinity() << "-∞";
}

void TestNumberText::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value), text);
}

void TestNumberText::numberTextWithin_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("errorBound");
    QTest::addColumn<QString>("text");

    const double inf = Limits::infinity();
    const double denormMin = Limits::denorm_min();
    auto row = [](const char *name, double value, double bound, const char *text) {
        QTest::newRow(name) << value << bound << QString::fromUtf8(text);
    };
    row("noise below the bound", 5.0 / 9 * (33.8 - 32), 2e-14, "1");
    row("short decimal", 36.6 * 1.8 + 32, 4e-14, "97,88");
    row("all 15 digits right", 5.0 / 9 * 68, 4e-14, "37,7777777777778");
    row("no fit keeps 15 digits", 5.0 / 9 * 68, 1e-15, "37,7777777777778");
    row("bound zero", 1.0 / 3, 0.0, "0,333333333333333");
    row("bound zero as without one", 0.1 + 0.2, 0.0, "0,3");
    row("not a bound", 1.0 / 3, std::nan(""), "0,333333333333333");
    row("exponent below", -17.7777777777778 * 1.8 + 32, 2e-14, "-4e-14");
    row("bound past the value keeps one digit", 4.2e-14, 1.0, "4e-14");
    row("rounded up stays plain", 999.9999999999999, 1e-12, "1000");
    row("rounded up into plain", 0.00009999999999999999, 1e-18, "0,0001");
    row("whole number keeps its zeros", 123456789012345.6, 100.0, "123456789012300");
    row("16 digit integer as exponent", 1234567890123456.0, 1000.0, "1,234567890123e+15");
    row("largest within its last bits", Limits::max(), 0x1p973, "1,79769313486232e+308");
    row("roundings past the largest skipped", Limits::max(), inf, "1,79769e+308");
    row("smallest subnormal", denormMin, 3 * denormMin, "5e-324");
    row("subnormal to its rounded digits", -3.1536761618032573e-310, 4e-314, "-3,154e-310");
    row("zero", 0.0, 1.0, "0");
    row("negative zero", -0.0, 1.0, "0");
    row("infinity", inf, 1.0, "∞");
    row("minus infinity", -inf, 1.0, "-∞");
}

void TestNumberText::numberTextWithin()
{
    QFETCH(double, value);
    QFETCH(double, errorBound);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value, errorBound), text);
}

// Any value with bounds from its own size down past its last bit: the text reads back within the
// bound, or no text of at most 15 digits does and it is the text without a bound; no shorter
// rounding, as Qt writes it, would have done; and the text is what NumberText writes for the
// number it stands for (but for a subnormal one, which NumberText writes to 15 digits).
void TestNumberText::numberTextWithinOfRandomValues()
{
    QRandomGenerator random(20260110);
    for (int i = 0; i < 100'000; ++i) {
        const double value = std::bit_cast<double>(random.generate64());
        if (!std::isfinite(value) || value == 0)
            continue;
        const double bound = std::ldexp(std::fabs(value), -int(random.bounded(64)));
        const QString text = NumberText(value, bound);
        const QByteArray context = text.toUtf8() + " for " + QByteArray::number(value, 'g', 17) +
                                   " within " + QByteArray::number(bound, 'g', 17);
        const double back = ReadNumber(text);
        QVERIFY2(std::fabs(back - value) <= bound || text == NumberText(value), context);
        if (std::isnormal(back))
            QVERIFY2(NumberText(back) == text, context);

        QString digits = text.section(u'e', 0, 0).remove(u'-').remove(u',');
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.size() > 1) {
            const double shorter = ReadNumber(QString::number(value, 'e', int(digits.size()) - 2));
            QVERIFY2(!(std::fabs(shorter - value) <= bound), context);
        }
    }
}

void TestNumberText::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double inf = Limits::infinity();
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << " \t\n" << 0.0;
    QTest::newRow("words") << "жара" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("separator alone") << "," << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("hex is its leading zero") << "0x1F" << 0.0;
    QTest::newRow("other script digits") << "٣" << 0.0;
    QTest::newRow("integer") << "100" << 100.0;
    QTest::newRow("leading zeros") << "0007" << 7.0;
    QTest::newRow("blanks and line breaks before") << " \r\n\t 12" << 12.0;
    QTest::newRow("no-break and thin spaces") << "\u00A0\u2009-3" << -3.0;
    QTest::newRow("comma") << "36,6" << 36.6;
    QTest::newRow("point") << "36.6" << 36.6;
    QTest::newRow("bare fraction") << "-,5" << -0.5;
    QTest::newRow("trailing separator") << "5," << 5.0;
    QTest::newRow("plus") << "+5" << 5.0;
    QTest::newRow("minus sign") << "\u22125" << -5.0;
    QTest::newRow("negative zero") << "-0" << -0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("signed exponent") << "2,5E+2" << 250.0;
    QTest::newRow("exponent with minus sign") << "2e\u22123" << 0.002;
    QTest::newRow("exponent without digits") << "5e" << 5.0;
    QTest::newRow("exponent sign without digits") << "5e+x" << 5.0;
    QTest::newRow("text after the number") << "12 градусов" << 12.0;
    QTest::newRow("digit groups end the number") << "1 000" << 1.0;
    QTest::newRow("second separator ends it") << "1,5,7" << 1.5;
    QTest::newRow("line break inside") << "4\n2" << 4.0;
    QTest::newRow("infinity") << "∞" << inf;
    QTest::newRow("minus infinity") << "-∞" << -inf;
    QTest::newRow("overflow") << "1e400" << inf;
    QTest::newRow("negative overflow") << "-1e400" << -inf;
    QTest::newRow("long integer overflow") << QString(400, u'9') << inf;
    QTest::newRow("endless exponent") << "1e99999999999999999999999" << inf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    QTest::newRow("endless negative exponent") << "7e-99999999999999999999999" << 0.0;
    QTest::newRow("zero with huge exponent") << "0e999999" << 0.0;
    QTest::newRow("largest as shown") << "1,79769313486232e+308" << Limits::max();
    QTest::newRow("just under the largest shown cut")
        << "1,797693134862324999e+308" << Limits::max();
    QTest::newRow("largest shown cut") << "1,797693134862325e+308" << inf;
    QTest::newRow("negative largest as shown") << "-1,79769313486232e+308" << Limits::lowest();
    QTest::newRow("smallest subnormal") << "4,94065645841247e-324" << Limits::denorm_min();
    QTest::newRow("many digits") << "0," + QString(2000, u'3') << 1.0 / 3;
    // Long numbers whose exponent, or the exponent's sign, lies past the first 32 characters.
    QTest::newRow("exponent past 32 characters") << "0," + QString(28, u'0') + "1e-300" << 0.0;
    QTest::newRow("exponent sign past 32 characters") << "0," + QString(27, u'0') + "1e-300" << 0.0;
    QTest::newRow("exponent digits past 32 characters") << "1" + QString(30, u'0') + "e+2" << 1e32;
}

void TestNumberText::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double actual = ReadNumber(text);
    QVERIFY2(same(actual, value), describe(actual, value));
}

void TestNumberText::roundTrip_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("third") << 1.0 / 3;
    QTest::newRow("two thirds") << -2.0 / 3;
    QTest::newRow("largest") << Limits::max();
    QTest::newRow("just below largest") << std::nextafter(Limits::max(), 0.0);
    QTest::newRow("most negative") << Limits::lowest();
    QTest::newRow("smallest normal") << Limits::min();
    QTest::newRow("largest subnormal") << std::nextafter(Limits::min(), 0.0);
    QTest::newRow("smallest subnormal") << Limits::denorm_min();
    QTest::newRow("negative subnormal") << -3 * Limits::denorm_min();
    QTest::newRow("just below a power of ten") << std::nextafter(1e15, 0.0);
    QTest::newRow("infinity") << Limits::infinity();
    QTest::newRow("minus infinity") << -Limits::infinity();
}

void TestNumberText::roundTrip()
{
    QFETCH(double, value);
    const QString text = NumberText(value);
    const double back = ReadNumber(text);
    if (std::isinf(value) || value == 0)
        QVERIFY2(same(back, value == 0 ? 0.0 : value), describe(back, value));
    else
        QVERIFY2(std::fabs(back - value) <= allowedError(value), describe(back, value));
    QCOMPARE(NumberText(back), text);
}

void TestNumberText::roundTripOfRandomBitPatterns()
{
    QRandomGenerator random(20261213);
    for (int i = 0; i < 200'000; ++i) {
        const double value = std::bit_cast<double>(random.generate64());
        if (std::isnan(value))
            continue;
        const QString text = NumberText(value);
        const double back = ReadNumber(text);
        if (std::isinf(value) || value == 0) {
            QVERIFY2(same(back, value == 0 ? 0.0 : value), qPrintable(text));
            continue;
        }
        QVERIFY2(std::fabs(back - value) <= allowedError(value),
                 qPrintable(text + u' ' + QString::fromLatin1(describe(back, value))));
        QCOMPARE(NumberText(back), text);
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
