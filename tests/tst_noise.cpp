// Every route over every temperature typed with two decimals, k/100 for |k| <= 100 000, against
// the true result worked out in exact fractions: the text is as near the truth as the routes'
// rounding error allows, and where the truth is a short decimal the text is that decimal, without
// float noise and without dropped digits.

#include "core/routes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Left unreduced, every numerator and denominator here stays below 10^36, inside 128 bits: a text
// is at most 15 digits over at most 10^18, a true result at most 10^20 over at most 5 * 10^16
// (after a first-stage text of 16 decimals), and their difference over the product of the two.
__extension__ typedef __int128 Integer;

// A fraction with a positive denominator.
struct Fraction
{
    Integer numerator = 0;
    Integer denominator = 1;
};

Fraction operator+(Fraction a, Fraction b)
{
    return {a.numerator * b.denominator + b.numerator * a.denominator,
            a.denominator * b.denominator};
}

Fraction operator-(Fraction a, Fraction b)
{
    return a + Fraction{-b.numerator, b.denominator};
}

Fraction operator*(Fraction a, Fraction b)
{
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

bool operator==(Fraction a, Fraction b)
{
    return a.numerator * b.denominator == b.numerator * a.denominator;
}

long double magnitude(Fraction a)
{
    return std::fabs(static_cast<long double>(a.numerator) /
                     static_cast<long double>(a.denominator));
}

Integer power(Integer base, int exponent)
{
    Integer result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

// The significant digits of a's decimal, or nothing if it has no end.
std::optional<int> significantDigits(Fraction a)
{
    Integer common = a.numerator < 0 ? -a.numerator : a.numerator;
    for (Integer b = a.denominator; b != 0;)
        common = std::exchange(b, common % b);
    a = {a.numerator / common, a.denominator / common};
    Integer rest = a.denominator;
    int twos = 0;
    int fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    if (rest != 1)
        return std::nullopt;
    Integer digits = a.numerator < 0 ? -a.numerator : a.numerator;
    digits *= power(2, std::max(twos, fives) - twos) * power(5, std::max(twos, fives) - fives);
    while (digits != 0 && digits % 10 == 0)
        digits /= 10;
    int count = 0;
    for (; digits != 0; digits /= 10)
        ++count;
    return count;
}

// A text as the routes write it, read exactly: its number, and the power of ten of its last digit.
struct Decimal
{
    Fraction value;
    int lastDigit = 0;
};

std::optional<Decimal> exactly(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.sliced(1);
    int exponent = 0;
    if (const qsizetype e = text.indexOf(u'e'); e >= 0) {
        bool ok = false;
        exponent = text.sliced(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        text = text.first(e);
    }
    Integer digits = 0;
    int decimals = -1; // until the comma
    for (const char16_t *c = text.utf16(); c != text.utf16() + text.size(); ++c) {
        if (*c == u',' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (*c < u'0' || *c > u'9')
            return std::nullopt;
        digits = digits * 10 + (*c - u'0');
        if (decimals >= 0)
            ++decimals;
    }
    if (negative)
        digits = -digits;
    const int lastDigit = exponent - std::max(decimals, 0);
    if (lastDigit >= 0)
        return Decimal{{digits * power(10, lastDigit), 1}, lastDigit};
    return Decimal{{digits, power(10, -lastDigit)}, lastDigit};
}

// The true result of a stage, the largest magnitude its arithmetic passes through (the input, each
// intermediate, each constant added) and the most its doubles can be off, in units in the last
// place (ulp) of that magnitude: half an ulp for reading the input and for each operation, half
// for 1.8 and 5/9 against 9/5 and 5/9 (5/4 is exact), and a factor scales what came before it.
struct Exact
{
    Fraction value;
    long double largest;
    double ulps;
};

long double largest(std::initializer_list<Fraction> values)
{
    long double result = 0;
    for (Fraction value : values)
        result = std::max(result, magnitude(value));
    return result;
}

const Fraction NineFifths{9, 5};
const Fraction FiveNinths{5, 9};
const Fraction FourFifths{4, 5};
const Fraction FiveFourths{5, 4};
const Fraction Freezing{32, 1}; // Fahrenheit
const Fraction Offset{273, 1};  // Kelvin, as the program has it

Exact celsiusToFahrenheit(Fraction c)
{
    const Fraction product = c * NineFifths;
    const Fraction f = product + Freezing;
    return {f, largest({c, product, Freezing, f}), 0.5 * 1.8 + 0.5 + 0.5 + 0.5};
}
Exact celsiusToKelvin(Fraction c)
{
    const Fraction k = c + Offset;
    return {k, largest({c, Offset, k}), 0.5 + 0.5};
}
Exact celsiusToReaumur(Fraction c)
{
    const Fraction r = c * FourFifths;
    return {r, largest({c, r}), 0.5 * 0.8 + 0.5};
}
Exact fahrenheitToCelsius(Fraction f)
{
    const Fraction difference = f - Freezing;
    const Fraction c = difference * FiveNinths;
    return {c, largest({f, Freezing, difference, c}), (0.5 + 0.5) * 5 / 9 + 0.5 + 0.5};
}
Exact fahrenheitToKelvin(Fraction f)
{
    const Exact c = fahrenheitToCelsius(f);
    const Fraction k = c.value + Offset;
    return {k, std::max(c.largest, largest({Offset, k})), c.ulps + 0.5};
}
Exact fahrenheitToReaumur(Fraction f)
{
    const Exact c = fahrenheitToCelsius(f);
    const Fraction r = c.value * FourFifths;
    return {r, std::max(c.largest, largest({r})), c.ulps * 0.8 + 0.5};
}
Exact kelvinToCelsius(Fraction k)
{
    const Fraction c = k - Offset;
    return {c, largest({k, Offset, c}), 0.5 + 0.5};
}
Exact reaumurToCelsius(Fraction r)
{
    const Fraction c = r * FiveFourths;
    return {c, largest({r, c}), 0.5 * 1.25 + 0.5};
}

long double errorBound(const Exact &exact)
{
    const double m = double(exact.largest);
    return exact.ulps * (std::nextafter(m, std::numeric_limits<double>::infinity()) - m);
}

// k/100 as a person types it: "-23,1", "100", "0,05".
QString typed(int k)
{
    QString text = QString::number(std::abs(k) / 100) + u',' +
                   QString::number(std::abs(k) % 100).rightJustified(2, u'0');
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return k < 0 ? u'-' + text : text;
}

QByteArray describe(int k, const QString &text, Fraction exact)
{
    return typed(k).toUtf8() + " gives " + text.toUtf8() + ", exactly " +
           QByteArray::number(double(exact.numerator) / double(exact.denominator), 'g', 17);
}

} // namespace

using Model = Exact (*)(Fraction);
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Model)

class TestNoise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoDecimalInputs_data();
    void twoDecimalInputs();

private:
    static constexpr int Largest = 100'000; // hundredths
    QList<QString> inputs;                  // typed(k) at k + Largest
};

void TestNoise::initTestCase()
{
    for (int k = -Largest; k <= Largest; ++k)
        inputs.append(typed(k));
}

void TestNoise::twoDecimalInputs_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<Route>("firstStage"); // for the routes through the Celsius text
    QTest::addColumn<Model>("exact");      // of the route, or of its second stage

    // The exact model of each one-stage route, by scale from and scale to; a two-stage route is
    // checked against its second stage, from Celsius.
    using enum Scale;
    const Model models[ScaleCount][ScaleCount] = {
        {nullptr, celsiusToFahrenheit, celsiusToKelvin, celsiusToReaumur},
        {fahrenheitToCelsius, nullptr, fahrenheitToKelvin, fahrenheitToReaumur},
        {kelvinToCelsius, nullptr, nullptr, nullptr},
        {reaumurToCelsius, nullptr, nullptr, nullptr},
    };
    for (const RouteEntry &entry : Routes) {
        const bool twoStage =
            (entry.from == Kelvin || entry.from == Reaumur) && entry.to != Celsius;
        const Route firstStage = twoStage ? RouteBetween(entry.from, Celsius) : nullptr;
        const Model exact = models[int(twoStage ? Celsius : entry.from)][int(entry.to)];
        QTest::newRow(entry.name) << entry.route << firstStage << exact;
    }
}

void TestNoise::twoDecimalInputs()
{
    QFETCH(Route, route);
    QFETCH(Route, firstStage);
    QFETCH(Model, exact);

    int shortDecimals = 0;
    int noisy = 0;
    int unsound = 0;
    QByteArray firstNoisy;
    QByteArray firstUnsound;
    for (int k = -Largest; k <= Largest; ++k) {
        const QString &input = inputs[k + Largest];
        const QString result = route(input);
        const std::optional<Decimal> text = exactly(result);
        if (!text)
            QFAIL(input.toUtf8() + " gives " + result.toUtf8());

        // A route through the Celsius text starts its second stage from that text.
        Fraction start{k, 100};
        if (firstStage) {
            const QString celsius = firstStage(input);
            const std::optional<Decimal> stage = exactly(celsius);
            if (!stage)
                QFAIL(input.toUtf8() + " gives " + celsius.toUtf8() + " on the way");
            start = stage->value;
        }
        const Exact truth = exact(start);

        // Sound: no further from the truth than the rounding error and the digits written.
        const long double distance = magnitude(text->value - truth.value);
        const long double halfDigit = 0.5L * std::pow(10.0L, text->lastDigit);
        if (!(distance <= errorBound(truth) + halfDigit) && unsound++ == 0)
            firstUnsound = describe(k, result, truth.value);

        // No noise, nothing dropped: a short exact decimal, well above the rounding error.
        if (!(truth.largest < 100 * magnitude(truth.value)))
            continue;
        if (const std::optional<int> digits = significantDigits(truth.value);
            digits && *digits <= 12) {
            ++shortDecimals;
            if (!(text->value == truth.value) && noisy++ == 0)
                firstNoisy = describe(k, result, truth.value);
        }
    }
    qInfo("%d of the inputs have a short exact decimal, %d of those written otherwise",
          shortDecimals, noisy);
    QVERIFY2(unsound == 0, QByteArray::number(unsound) + " too far, first " + firstUnsound);
    QVERIFY2(noisy == 0, QByteArray::number(noisy) + " noisy, first " + firstNoisy);
}

QTEST_APPLESS_MAIN(TestNoise)
#include "tst_noise.moc"
