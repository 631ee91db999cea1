#include "numbertext.h"

#include <QVarLengthArray>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int SignificantDigits = 15; // what a double holds faithfully
constexpr char16_t Infinity = u'\u221E';
constexpr char16_t MinusSign = u'\u2212';
// What the readers below give for a text that holds no number. A plain double, not an optional:
// an optional returned through memory stalled the processor on every call.
constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();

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
    QVarLengthArray<char, 32> digits;
    qint64 integerDigits = 0;
    for (const QChar *p = number.mantissa; p != number.exponent; ++p) {
        if (p == number.separator)
            continue;
        if (!number.separator || p < number.separator)
            ++integerDigits;
        if (!digits.isEmpty() || *p != u'0')
            digits.append(char(p->unicode()));
        else if (!number.separator || p < number.separator)
            --integerDigits; // a leading zero
    }
    const qint64 decimalExponent = integerDigits - 1 + exponentOf(number);
    if (decimalExponent < 0)
        return 0.0;
    if (decimalExponent == LargestExponent) {
        char shown[sizeof LargestShownDigits] = {};
        const auto available = std::min<qsizetype>(digits.size(), qsizetype(sizeof shown) - 1);
        std::fill(std::copy_n(digits.cbegin(), available, shown), shown + sizeof shown - 1, '0');
        if (std::strcmp(shown, LargestShownDigits) < 0)
            return std::numeric_limits<double>::max();
    }
    return std::numeric_limits<double>::infinity();
}

double valueOf(const Written &number)
{
    // "0" in front, so that ",5" and "5," are both plain decimals.
    const qsizetype length = number.end - number.mantissa + 1;
    QVarLengthArray<char, 64> text(length);
    char *out = text.data();
    *out++ = '0';
    out = std::transform(number.mantissa, number.end, out, plain);

    double value = 0;
    const auto [read, error] = std::from_chars(text.data(), out, value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
}

// The number at p, without its sign, read the general way: any length, any exponent.
[[gnu::cold, gnu::noinline]] double readLong(const QChar *p, const QChar *end)
{
    Written number{p, nullptr, nullptr, nullptr};
    p = skipDigits(p, end);
    if (p != end && isSeparator(*p)) {
        number.separator = p;
        p = skipDigits(p + 1, end);
    }
    if (p - number.mantissa == (number.separator ? 1 : 0))
        return NoNumber; // no digit: the text holds no number
    number.exponent = p;
    number.end = skipExponent(p, end);
    return valueOf(number);
}

bool isDigit8(char c)
{
    return c >= '0' && c <= '9';
}

// Nearly every number a person types or the program writes is short. Its first characters are
// copied as they are into a buffer on the stack, in the form std::from_chars reads (a point for
// the decimal comma, a hyphen for the minus sign, a byte that ends a number for anything else
// outside ASCII), and from_chars finds where the number ends by itself. A number that runs to the
// end of the copy, or lies beyond the range of a double, is read again the general way.
double readShort(const QChar *const start, const QChar *const end)
{
    constexpr qsizetype Room = 32;
    const qsizetype length = std::min<qsizetype>(end - start, Room);
    const auto *utf16 = reinterpret_cast<const char16_t *>(start);
    char text[Room];
#ifdef __SSE2__
    if (length >= 8) {
        // Eight characters at a time, the last eight overlapping the others where the length is
        // not a multiple of eight. Saturation turns what lies outside Latin-1 into bytes that
        // end a number, as the scalar copy below does.
        const __m128i comma = _mm_set1_epi16(','), point = _mm_set1_epi16('.');
        const __m128i minus = _mm_set1_epi16(short(MinusSign)), hyphen = _mm_set1_epi16('-');
        auto narrow = [&](qsizetype i) {
            __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(utf16 + i));
            __m128i is = _mm_cmpeq_epi16(chars, comma);
            chars = _mm_or_si128(_mm_andnot_si128(is, chars), _mm_and_si128(is, point));
            is = _mm_cmpeq_epi16(chars, minus);
            chars = _mm_or_si128(_mm_andnot_si128(is, chars), _mm_and_si128(is, hyphen));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(text + i), _mm_packus_epi16(chars, chars));
        };
        for (qsizetype i = 0; i + 8 <= length; i += 8)
            narrow(i);
        if (length % 8 != 0)
            narrow(length - 8);
    } else
#endif
    {
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t c = utf16[i];
            text[i] = c == u',' ? '.' : c == MinusSign ? '-' : c < 0x80 ? char(c) : '\x7f';
        }
    }

    double value = 0;
    const auto [read, error] = std::from_chars(text, text + length, value);
    // from_chars also takes a sign, "inf" and "nan": none of them begins a number here (the sign
    // was read already), so the number must begin with a digit or the separator.
    if (error == std::errc::invalid_argument || !(isDigit8(text[0]) || text[0] == '.'))
        return NoNumber; // no digit: the text holds no number
    // Where the copy is shorter than the text, a number that reaches its last three characters
    // may go on past them: in more digits, or in an exponent whose "e" or "e-" was all that fit.
    const bool cut = length < end - start && read >= text + length - 2;
    if (error == std::errc::result_out_of_range || cut)
        return readLong(start, end);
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
    // Widened straight into the string, the point turned into a comma on the way.
    QString shown(written.ptr - text, Qt::Uninitialized);
    std::transform(text, written.ptr, shown.data(),
                   [](char c) { return QChar(c == '.' ? u',' : char16_t(c)); });
    return shown;
}

double ReadNumber(QStringView text)
{
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    bool negative = false;
    if (p != end && !isDigit(*p)) { // most numbers start with their first digit
        while (p != end && p->isSpace())
            ++p;
        if (p != end && (*p == u'+' || isMinus(*p))) {
            negative = isMinus(*p);
            ++p;
        }
        if (p != end && *p == Infinity)
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    }
    const double magnitude = readShort(p, end);
    if (std::isnan(magnitude))
        return 0.0;
    return negative ? -magnitude : magnitude;
}
