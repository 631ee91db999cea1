#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int SignificantDigits = 15; // what a double holds faithfully
constexpr char16_t Infinity = u'\u221E';
constexpr char16_t MinusSign = u'\u2212';
// Every finite double above this rounds to the text of the largest double,
// "1,79769313486232e+308", which itself lies past the largest double.
constexpr char LargestShownDigits[] = "1797693134862325";
constexpr int LargestExponent = std::numeric_limits<double>::max_exponent10; // 308

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isMinus(QChar c)
{
    return c == u'-' || c == MinusSign;
}
bool isSeparator(QChar c)
{
    return c == u',' || c == u'.';
}

const QChar *skipDigits(const QChar *p, const QChar *end)
{
    while (p != end && isDigit(*p))
        ++p;
    return p;
}

// Past an exponent ("e5", "E+21", "e−3"), or nowhere if what follows the "e" is no exponent:
// "5e" and "5e+" are the number 5 followed by other text.
const QChar *skipExponent(const QChar *p, const QChar *end)
{
    if (p == end || (*p != u'e' && *p != u'E'))
        return p;
    const QChar *q = p + 1;
    if (q != end && (*q == u'+' || isMinus(*q)))
        ++q;
    const QChar *digits = skipDigits(q, end);
    return digits == q ? p : digits;
}

// The character as std::from_chars reads it: a point for the decimal comma, a hyphen for the
// minus sign. Everything passed here is ASCII but for those.
char plain(QChar c)
{
    if (c == u',')
        return '.';
    if (c == MinusSign)
        return '-';
    return char(c.unicode());
}

// The written number, mantissa and exponent, without its sign.
struct Written
{
    const QChar *mantissa;
    const QChar *separator; // or nullptr
    const QChar *exponent;  // where the mantissa ends
    const QChar *end;
};

qint64 exponentOf(const Written &number)
{
    if (number.exponent == number.end)
        return 0;
    const QChar *p = number.exponent + 1;
    const bool negative = isMinus(*p);
    if (!isDigit(*p))
        ++p;
    qint64 value = 0; // saturated: a few billion is as good as more
    for (; p != number.end; ++p)
        value = std::min<qint64>(value * 10 + p->digitValue(), 1'000'000'000);
    return negative ? -value : value;
}

// from_chars reports a number beyond the range of a double without a value: tell an overflow
// from an underflow by the place of the first significant digit.
double outOfRange(const Written &number)
{
    std::string digits;
    qint64 integerDigits = 0;
    for (const QChar *p = number.mantissa; p != number.exponent; ++p) {
        if (p == number.separator)
            continue;
        if (!number.separator || p < number.separator)
            ++integerDigits;
        if (!digits.empty() || *p != u'0')
            digits += char(p->unicode());
        else if (!number.separator || p < number.separator)
            --integerDigits; // a leading zero
    }
    const qint64 decimalExponent = integerDigits - 1 + exponentOf(number);
    if (decimalExponent < 0)
        return 0.0;
    if (decimalExponent == LargestExponent) {
        // Its first significant digits, cut or padded with zeros to as many as the bound has.
        digits.resize(std::size(LargestShownDigits) - 1, '0');
        if (digits < LargestShownDigits)
            return std::numeric_limits<double>::max();
    }
    return std::numeric_limits<double>::infinity();
}

double valueOf(const Written &number)
{
    // "0" in front, so that ",5" and "5," are both plain decimals.
    std::string text(1, '0');
    std::transform(number.mantissa, number.end, std::back_inserter(text), plain);

    double value = 0;
    const auto [read, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
}

// The number at p, without its sign, or nothing when no digit comes before the text stops looking
// like a number.
std::optional<double> readMagnitude(const QChar *p, const QChar *end)
{
    Written number{p, nullptr, nullptr, nullptr};
    p = skipDigits(p, end);
    if (p != end && isSeparator(*p)) {
        number.separator = p;
        p = skipDigits(p + 1, end);
    }
    if (p - number.mantissa == (number.separator ? 1 : 0))
        return std::nullopt;
    number.exponent = p;
    number.end = skipExponent(p, end);
    return valueOf(number);
}

} // namespace

QString NumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("не число"); // no route makes one; reads back as 0
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    if (value == 0)
        return QStringLiteral("0"); // and never "-0"

    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                       SignificantDigits);
    return QString::fromLatin1(text, written.ptr - text).replace(u'.', u',');
}

QString NumberText(double value, double errorBound)
{
    if (!std::isfinite(value) || value == 0)
        return NumberText(value);
    // From one digit up, so the first that fits is the shortest.
    for (int digits = 1; digits < SignificantDigits; ++digits) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::scientific, digits - 1);
        double rounded = 0;
        const auto read = std::from_chars(text, written.ptr, rounded);
        if (read.ec != std::errc() || !(std::fabs(rounded - value) <= errorBound))
            continue;
        // A normal double is written back to the digits it was read from, in the notation that
        // 15 digits choose: 999.9999999999999 becomes "1000", not "1e+03". A subnormal one holds
        // too few bits for that, and always takes an exponent anyway.
        if (std::isnormal(rounded))
            return NumberText(rounded);
        return QString::fromLatin1(text, written.ptr - text).replace(u'.', u',');
    }
    return NumberText(value);
}

double ReadNumber(QStringView text)
{
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    while (p != end && p->isSpace())
        ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || isMinus(*p))) {
        negative = isMinus(*p);
        ++p;
    }
    if (p != end && *p == Infinity)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    const std::optional<double> magnitude = readMagnitude(p, end);
    if (!magnitude)
        return 0.0; // also after a lone sign: no number is no negative zero
    return negative ? -*magnitude : *magnitude;
}
