#include "numbertext.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

// The written form of one number, split into its parts for std::from_chars.
struct Scanned
{
    bool negative = false;
    bool infinite = false;
    QVarLengthArray<char, 64> digits; // mantissa digits, without the separator
    qsizetype integerDigits = 0;      // how many of them stand before the separator
    qint64 exponent = 0;              // saturated: a few billion is as good as more
    bool found = false;
};

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

qsizetype scanDigits(QStringView text, qsizetype i, QVarLengthArray<char, 64> &digits)
{
    for (; i < text.size() && isDigit(text[i]); ++i)
        digits.append(char(text[i].unicode()));
    return i;
}

qsizetype scanExponent(QStringView text, qsizetype i, qint64 &exponent)
{
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return i;
    qsizetype j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == u'+' || isMinus(text[j]))) {
        negative = isMinus(text[j]);
        ++j;
    }
    if (j >= text.size() || !isDigit(text[j]))
        return i; // "5e" or "5e+" is the number 5 followed by other text
    qint64 value = 0;
    for (; j < text.size() && isDigit(text[j]); ++j)
        value = std::min<qint64>(value * 10 + text[j].digitValue(), 1'000'000'000);
    exponent = negative ? -value : value;
    return j;
}

Scanned scan(QStringView text)
{
    Scanned number;
    qsizetype i = skipBlanks(text, 0);
    if (i < text.size() && (text[i] == u'+' || isMinus(text[i]))) {
        number.negative = isMinus(text[i]);
        ++i;
    }
    if (i < text.size() && text[i] == Infinity) {
        number.infinite = number.found = true;
        return number;
    }
    i = scanDigits(text, i, number.digits);
    number.integerDigits = number.digits.size();
    if (i < text.size() && isSeparator(text[i]))
        i = scanDigits(text, i + 1, number.digits);
    number.found = !number.digits.isEmpty();
    if (number.found)
        scanExponent(text, i, number.exponent);
    return number;
}

// from_chars reports a number beyond the range of a double without a value: tell an overflow
// from an underflow by the place of the first significant digit.
double outOfRange(const Scanned &number)
{
    const auto first =
        std::find_if(number.digits.cbegin(), number.digits.cend(), [](char c) { return c != '0'; });
    const qint64 leading = number.integerDigits - (first - number.digits.cbegin()) - 1;
    const qint64 decimalExponent = leading + number.exponent;
    if (decimalExponent < 0)
        return 0.0;
    if (decimalExponent == LargestExponent) {
        char shown[sizeof LargestShownDigits] = {};
        const auto available =
            std::min<qsizetype>(number.digits.cend() - first, qsizetype(sizeof shown) - 1);
        std::fill(std::copy_n(first, available, shown), shown + sizeof shown - 1, '0');
        if (std::strcmp(shown, LargestShownDigits) < 0)
            return std::numeric_limits<double>::max();
    }
    return std::numeric_limits<double>::infinity();
}

double valueOf(const Scanned &number)
{
    if (number.infinite)
        return std::numeric_limits<double>::infinity();
    QVarLengthArray<char, 96> plain;
    plain.append('0'); // so that ",5" and "5," are both plain decimals
    plain.append(number.digits.constData(), number.integerDigits);
    plain.append('.');
    plain.append(number.digits.constData() + number.integerDigits,
                 number.digits.size() - number.integerDigits);
    char exponent[24];
    const auto written = std::to_chars(exponent, exponent + sizeof exponent, number.exponent);
    plain.append('e');
    plain.append(exponent, written.ptr - exponent);

    double value = 0;
    const auto [end, error] =
        std::from_chars(plain.cbegin(), plain.cend(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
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
    std::replace(text, written.ptr, '.', ',');
    return QString::fromLatin1(text, written.ptr - text);
}

double ReadNumber(QStringView text)
{
    const Scanned number = scan(text);
    if (!number.found)
        return 0.0;
    const double magnitude = valueOf(number);
    return number.negative ? -magnitude : magnitude;
}
