/*
 * Checks the two number conversions against each other: NumberText writes a double as text, with a
 * comma for the decimal point, optionally as the shortest text that stays within a given error
 * bound, and ReadNumber reads typed or pasted text back into a double, giving NaN when the text is
 * not one number. Table rows pin exact texts and values, including zeros, subnormals, the largest
 * double, infinities and NaN. Round-trip tests, over fixed values and over seeded random bit
 * patterns, require that each text reads back close enough to its value and that writing the value
 * read back gives the same text.
 */
#include "core/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using Limits = std::numeric_limits<double>;
using namespace Qt::StringLiterals;

namespace {

// Exact comparison, the sign of zero included, and any NaN the same as any other: QCOMPARE would
// compare doubles fuzzily.
bool same(double a, double b)
{
    // Equal bits settle zeros by their sign, so 0.0 and -0.0 differ, while NaNs with different
    // payloads have different bits and are matched by the last clause instead.
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b) || (a == b && a != 0) ||
           (std::isnan(a) && std::isnan(b));
}

// Seventeen significant digits tell any two distinct doubles apart, so a failure message shows the
// exact values compared.
QByteArray describe(double actual, double expected)
{
    return QByteArray("got ") + QByteArray::number(actual, 'g', 17) + ", want " +
           QByteArray::number(expected, 'g', 17);
}

// How far NumberText may move a value: half a unit of its 15th significant digit, and the
// rounding of that decimal to the nearest double.
double allowedError(double x)
{
    // floor(log10|x|) is the power of ten of the leading digit, and 14 places lower is the 15th
    // digit: for x = 37.78 the leading power is 1, the 15th digit is 1e-13, and half of it is
    // 5e-14. Callers never pass zero, infinity or NaN here.
    const double halfDigit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
    const double ulp = std::nextafter(std::fabs(x), Limits::infinity()) - std::fabs(x);
    // The relative 1e-12 leaves room for rounding in log10 and pow, and the added ulp covers
    // turning the 15-digit decimal back into the nearest double.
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
    // In doubles 36.6 * 1.8 + 32 is not exactly 97.88, and at 15 significant digits that noise
    // rounds away.
    QTest::newRow("float noise hidden") << 36.6 * 1.8 + 32 << "97,88";
    QTest::newRow("15 digits kept") << (5.0 / 9.0) * 68 << "37,7777777777778";
    QTest::newRow("small fraction") << 0.0001 << "0,0001";
    // These rows expect plain notation from 0.0001 up through 15-digit integers and an exponent
    // outside that range, and a 16-digit integer rounded to 15 significant digits.
    QTest::newRow("exponent below") << 0.00001 << "1e-05";
    QTest::newRow("15 digit integer") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digit integer") << 1234567890123456.0 << "1,23456789012346e+15";
    QTest::newRow("exponent above") << 1e21 << "1e+21";
    QTest::newRow("largest") << Limits::max() << "1,79769313486232e+308";
    QTest::newRow("most negative") << Limits::lowest() << "-1,79769313486232e+308";
    QTest::newRow("smallest subnormal") << Limits::denorm_min() << "4,94065645841247e-324";
    QTest::newRow("infinity") << Limits::infinity() << "∞";
    QTest::newRow("minus infinity") << -Limits::infinity() << "-∞";
    QTest::newRow("no number") << Limits::quiet_NaN() << "не число";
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
    // With a bound, the text is the shortest rounding that reads back within the bound: the noise
    // in 5/9 * 1.8 stays below 2e-14, so "1" qualifies. A zero or NaN bound gives the 15-digit
    // text.
    row("noise below the bound", 5.0 / 9 * (33.8 - 32), 2e-14, "1");
    row("short decimal", 36.6 * 1.8 + 32, 4e-14, "97,88");
    row("all 15 digits right", 5.0 / 9 * 68, 4e-14, "37,7777777777778");
    // The 15-digit text is about 2.2e-14 off, more than 1e-15, so no text of at most 15 digits
    // fits and the text without a bound is kept.
    row("no fit keeps 15 digits", 5.0 / 9 * 68, 1e-15, "37,7777777777778");
    row("bound zero", 1.0 / 3, 0.0, "0,333333333333333");
    row("bound zero as without one", 0.1 + 0.2, 0.0, "0,3");
    row("not a bound", 1.0 / 3, std::nan(""), "0,333333333333333");
    row("exponent below", -17.7777777777778 * 1.8 + 32, 2e-14, "-4e-14");
    // Even when zero would lie within the bound, one significant digit is kept rather than writing
    // 0.
    row("bound past the value keeps one digit", 4.2e-14, 1.0, "4e-14");
    row("rounded up stays plain", 999.9999999999999, 1e-12, "1000");
    row("rounded up into plain", 0.00009999999999999999, 1e-18, "0,0001");
    // Rounding to 13 digits is 45.6 off, within 100, and a whole number is written with its zeros,
    // not as an exponent.
    row("whole number keeps its zeros", 123456789012345.6, 100.0, "123456789012300");
    row("16 digit integer as exponent", 1234567890123456.0, 1000.0, "1,234567890123e+15");
    row("largest within its last bits", Limits::max(), 0x1p973, "1,79769313486232e+308");
    // Five or fewer digits round 1.797693 up to at least 1.7977e+308, which reads as infinity, so
    // the first rounding that stays finite has six digits.
    row("roundings past the largest skipped", Limits::max(), inf, "1,79769e+308");
    // "5e-324" reads back as the nearest double, the smallest subnormal itself.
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
    // A fixed seed makes every run test the same values.
    QRandomGenerator random(20260110);
    for (int i = 0; i < 100'000; ++i) {
        const double value = std::bit_cast<double>(random.generate64());
        if (!std::isfinite(value) || value == 0)
            continue;
        // The bound is |value| times 2 to the minus 0..63, so it reaches from the value's own size
        // to below its last bit, since a double has a 53-bit significand.
        const double bound = std::ldexp(std::fabs(value), -int(random.bounded(64)));
        const QString text = NumberText(value, bound);
        const QByteArray context = text.toUtf8() + " for " + QByteArray::number(value, 'g', 17) +
                                   " within " + QByteArray::number(bound, 'g', 17);
        const double back = ReadNumber(text);
        QVERIFY2(std::fabs(back - value) <= bound || text == NumberText(value), context);
        // A subnormal value read back is left out, as the comment above says.
        if (std::isnormal(back))
            QVERIFY2(NumberText(back) == text, context);

        // Only the significant digits are counted: mantissa without sign, comma, or leading and
        // trailing zeros.
        QString digits = text.section(u'e', 0, 0).remove(u'-').remove(u',');
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.size() > 1) {
            // Precision n - 2 in 'e' format writes n - 1 significant digits, one fewer than the
            // text: for digits "1234" it gives "1.23e...". ReadNumber accepts the point, and this
            // shorter rounding must fall outside the bound.
            const double shorter = ReadNumber(QString::number(value, 'e', int(digits.size()) - 2));
            QVERIFY2(!(std::fabs(shorter - value) <= bound), context);
        }
    }
}

// The whole text is one number, with what people type and paste around it, or it is none.
void TestNumberText::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double inf = Limits::infinity();
    const double none = Limits::quiet_NaN();
    auto row = [](const char *name, const QString &text, double value) {
        QTest::newRow(name) << text << value;
    };

    row("integer", u"100"_s, 100.0);
    row("clock field with a zero", u"07"_s, 7.0);
    row("clock field", u"7"_s, 7.0);
    row("clock 59", u"59"_s, 59.0);
    row("leading zeros", u"0007"_s, 7.0);
    row("comma", u"36,6"_s, 36.6);
    row("point", u"36.6"_s, 36.6);
    row("bare fraction", u"-,5"_s, -0.5);
    row("trailing separator", u"5,"_s, 5.0);
    row("plus", u"+5"_s, 5.0);
    row("minus sign", u"\u22125"_s, -5.0);
    row("negative zero", u"-0"_s, -0.0);
    row("exponent", u"1e3"_s, 1000.0);
    row("signed exponent", u"2,5E+2"_s, 250.0);
    row("exponent with minus sign", u"2e\u22123"_s, 0.002);
    row("blanks and line breaks around", u" \r\n\t 12 \n"_s, 12.0);
    row("no-break and thin spaces before", u"\u00A0\u2009-3"_s, -3.0);
    row("right-to-left mark before", u"\u200F36,6"_s, 36.6);
    row("zero-width space before", u"\u200B36,6"_s, 36.6);
    row("word joiner and byte-order mark around", u"\u2060\uFEFF36,6\u2060"_s, 36.6);
    row("left-to-right mark after", u"36,6\u200E"_s, 36.6);
    // Digits may be grouped in threes by one space of these kinds; the rejected rows below show a
    // group of two or four, a first group past three, a double space, or a group after the comma.
    row("thousands with a space", u"1 000"_s, 1000.0);
    row("thousands with a no-break space", u"1\u00A0000,5"_s, 1000.5);
    row("thousands with a thin space", u"-12\u2009345\u2009678"_s, -12345678.0);
    row("thousands with a narrow no-break space", u"1\u202F000"_s, 1000.0);
    row("full-width digits", u"\uFF11\uFF12"_s, 12.0);
    row("Arabic-Indic digits", u"\u0661\u0662"_s, 12.0);
    row("Devanagari digits with a comma", u"\u0969\u096C,\u096C"_s, 36.6);
    row("digits beyond the first plane", u"\U0001D7CF\U0001D7D0"_s, 12.0); // mathematical 1 2
    row("degree sign", u"36,6°"_s, 36.6);
    row("degrees Celsius", u"36,6 °C"_s, 36.6);
    row("Fahrenheit letter", u"98F"_s, 98.0);
    row("Kelvin letter", u"300 K"_s, 300.0);
    row("Réaumur letter", u"80R"_s, 80.0);
    row("Réaumur abbreviated", u"80 °Ré"_s, 80.0);
    row("Réaumur with a combining accent", u"80Re\u0301"_s, 80.0);
    row("Cyrillic С", u"20 °С"_s, 20.0);
    row("Cyrillic Ф", u"68Ф"_s, 68.0);
    row("Cyrillic К", u"293 К"_s, 293.0);
    row("Cyrillic Р", u"16Р"_s, 16.0);
    row("degree Celsius sign", u"20℃"_s, 20.0);
    row("infinity", u"∞"_s, inf);
    row("minus infinity", u"-∞"_s, -inf);
    row("infinity with degrees", u"−∞ °C"_s, -inf);
    row("overflow", u"1e400"_s, inf);
    row("negative overflow", u"-1e400"_s, -inf);
    row("long integer overflow", QString(400, u'9'), inf);
    row("endless exponent", u"1e99999999999999999999999"_s, inf);
    // Underflow keeps the sign, so the negative row expects -0.0, which same() tells apart from
    // 0.0.
    row("underflow", u"1e-400"_s, 0.0);
    row("negative underflow", u"-1e-400"_s, -0.0);
    row("endless negative exponent", u"7e-99999999999999999999999"_s, 0.0);
    row("zero with huge exponent", u"0e999999"_s, 0.0);
    row("largest as shown", u"1,79769313486232e+308"_s, Limits::max());
    // These rows expect anything below 1,797693134862325e+308, the half-unit cut of the largest
    // double's 15-digit text, to read as that double, even though such values lie above it, so the
    // largest double's own text reads back as it.
    row("just under the largest shown cut", u"1,797693134862324999e+308"_s, Limits::max());
    row("largest shown cut", u"1,797693134862325e+308"_s, inf);
    row("negative largest as shown", u"-1,79769313486232e+308"_s, Limits::lowest());
    row("smallest subnormal", u"4,94065645841247e-324"_s, Limits::denorm_min());
    // Two thousand digits still read as the nearest double to one third.
    row("many digits", "0," + QString(2000, u'3'), 1.0 / 3);
    // Long numbers whose exponent, or the exponent's sign, lies past the first 32 characters.
    row("exponent past 32 characters", "0," + QString(28, u'0') + "1e-300", 0.0);
    row("exponent sign past 32 characters", "0," + QString(27, u'0') + "1e-300", 0.0);
    row("exponent digits past 32 characters", "1" + QString(30, u'0') + "e+2", 1e32);

    // NaN marks text that is not a number, and same() matches any NaN.
    row("empty", {}, none);
    row("blanks only", u" \t\n\u200B"_s, none);
    row("words", u"жара"_s, none);
    row("letters", u"abc"_s, none);
    row("sign alone", u"-"_s, none);
    row("separator alone", u","_s, none);
    row("exponent alone", u"e5"_s, none);
    row("degrees alone", u"°C"_s, none);
    // Only the ∞ sign is read as infinity; spelled-out words are not.
    row("nan", u"NaN"_s, none);
    row("inf", u"inf"_s, none);
    row("hex", u"0x1F"_s, none);
    // NumberText's own text for NaN reads back as NaN, which the round-trip tests rely on.
    row("no number reads as none", u"не число"_s, none);
    row("exponent without digits", u"5e"_s, none);
    row("exponent sign without digits", u"5e+"_s, none);
    row("text after the number", u"12abc"_s, none);
    row("words after the number", u"12 градусов"_s, none);
    row("two separators", u"1,2,3"_s, none);
    row("point groups", u"1.000,5"_s, none);
    row("space inside", u"3 6"_s, none);
    row("group of two", u"1 00"_s, none);
    row("group of four", u"1 0000"_s, none);
    row("first group past three", u"1000 000"_s, none);
    row("two blanks between groups", u"1  000"_s, none);
    row("group in the fraction", u"0,123 456"_s, none);
    row("line break inside", u"4\n2"_s, none);
    row("invisible mark inside", u"3\u200B6"_s, none);
    row("sign apart from the number", u"- 5"_s, none);
    row("two signs", u"--5"_s, none);
    row("infinity with digits", u"∞5"_s, none);
    row("unit before the number", u"°C 20"_s, none);
    row("two units", u"20 C F"_s, none);
    row("lower-case letter", u"20c"_s, none);
    row("other digit-like characters", u"²"_s, none);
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
    QTest::newRow("no number") << Limits::quiet_NaN();
}

void TestNumberText::roundTrip()
{
    QFETCH(double, value);
    const QString text = NumberText(value);
    const double back = ReadNumber(text);
    // Negative zero comes back as 0.0, since NumberText writes it without a sign.
    if (std::isnan(value))
        QVERIFY2(std::isnan(back), describe(back, value));
    else if (std::isinf(value) || value == 0)
        QVERIFY2(same(back, value == 0 ? 0.0 : value), describe(back, value));
    else
        QVERIFY2(std::fabs(back - value) <= allowedError(value), describe(back, value));
    // Writing the value read back must repeat the text exactly, so the text is stable under a
    // second trip.
    QCOMPARE(NumberText(back), text);
}

void TestNumberText::roundTripOfRandomBitPatterns()
{
    QRandomGenerator random(20261213);
    for (int i = 0; i < 200'000; ++i) {
        // Random bits reach every exponent, subnormals and infinities included; NaN is skipped
        // since it has no distance to check.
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

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
