#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int SignificantDigits = 15; // what a double holds faithfully
constexpr char16_t Infinity = u'\u221E';
constexpr char16_t MinusSign = u'\u2212';
// Every finite double above this rounds to the text of the largest double,
// "1,79769313486232e+308", which itself lies past the largest double.
constexpr char LargestShownDigits[] = "1797693134862325";
constexpr int LargestExponent = std::numeric_limits<double>::max_exponent10; // 308

bool isMinus(char32_t c)
{
    return c == u'-' || c == MinusSign;
}
bool isSeparator(char32_t c)
{
    return c == u',' || c == u'.';
}
// What may stand around a number: blanks of every kind, line breaks, and the invisible marks
// that come along when text is copied (direction marks, zero-width spaces, the byte-order mark).
bool isBlank(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}
// Between groups of three digits, as Russian texts write thousands: "1 000", with a plain,
// no-break, thin or narrow no-break space.
bool isGroupSeparator(char32_t c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

// The first and the last character of a text as code points, a surrogate pair as one.
char32_t first(QStringView text, qsizetype &size)
{
    size = 1;
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) {
        size = 2;
        return QChar::surrogateToUcs4(text[0], text[1]);
    }
    return text[0].unicode();
}
char32_t last(QStringView text, qsizetype &size)
{
    const qsizetype n = text.size();
    size = 1;
    if (n > 1 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate()) {
        size = 2;
        return QChar::surrogateToUcs4(text[n - 2], text[n - 1]);
    }
    return text[n - 1].unicode();
}

QStringView trimmed(QStringView text)
{
    qsizetype size = 0;
    while (!text.isEmpty() && isBlank(first(text, size)))
        text = text.sliced(size);
    while (!text.isEmpty() && isBlank(last(text, size)))
        text.chop(size);
    return text;
}

// Without a scale's letter and a degree sign after the number ("36,6 °C", "300K", "80 Ré").
QStringView withoutUnit(QStringView text)
{
    static constexpr std::u16string_view Letters[] = {
        u"R\u00E9", u"Re\u0301", u"C",      u"F",      u"K",      u"R",     u"\u0421",
        u"\u0424",  u"\u041A",   u"\u0420", u"\u2103", u"\u2109", u"\u212A"};
    for (std::u16string_view letter : Letters) {
        if (text.endsWith(QStringView(letter))) {
            text = trimmed(text.chopped(qsizetype(letter.size())));
            break;
        }
    }
    if (text.endsWith(u'\u00B0'))
        text = trimmed(text.chopped(1));
    return text;
}

// Reads a text from its front, a code point at a time.
struct Reader
{
    QStringView rest;

    bool atEnd() const { return rest.isEmpty(); }
    char32_t peek() const
    {
        qsizetype size = 0;
        return rest.isEmpty() ? 0 : first(rest, size);
    }
    void skip()
    {
        qsizetype size = 0;
        first(rest, size);
        rest = rest.sliced(size);
    }
    // Appends the run of decimal digits here, in any script, as ASCII digits; says how many.
    qsizetype digits(std::string &out)
    {
        qsizetype count = 0;
        while (!atEnd() && QChar::isDigit(peek())) {
            out += char('0' + QChar::digitValue(peek()));
            skip();
            ++count;
        }
        return count;
    }
};

// The written number without its sign: its digits before and after the decimal separator and
// its exponent, saturated, since a few billion is as good as more.
struct Written
{
    std::string integer;
    std::string fraction;
    qint64 exponent = 0;
};

std::optional<Written> readWritten(Reader &in)
{
    Written number;
    const qsizetype leading = in.digits(number.integer);
    if (leading >= 1 && leading <= 3 && isGroupSeparator(in.peek())) {
        while (isGroupSeparator(in.peek())) {
            in.skip();
            if (in.digits(number.integer) != 3)
                return std::nullopt;
        }
    }
    if (isSeparator(in.peek())) {
        in.skip();
        in.digits(number.fraction);
    }
    if (number.integer.empty() && number.fraction.empty())
        return std::nullopt;
    if (in.peek() == u'e' || in.peek() == u'E') {
        in.skip();
        const bool negative = isMinus(in.peek());
        if (negative || in.peek() == u'+')
            in.skip();
        std::string digits;
        if (in.digits(digits) == 0)
            return std::nullopt;
        for (char digit : digits)
            number.exponent = std::min<qint64>(number.exponent * 10 + (digit - '0'), 1'000'000'000);
        if (negative)
            number.exponent = -number.exponent;
    }
    if (!in.atEnd())
        return std::nullopt;
    return number;
}

// from_chars reports a number beyond the range of a double without a value: tell an overflow
// from an underflow by the place of the first significant digit.
double outOfRange(const Written &number)
{
    const std::string all = number.integer + number.fraction;
    const std::size_t firstSignificant = all.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return 0.0;
    const qint64 decimalExponent =
        qint64(number.integer.size()) - 1 - qint64(firstSignificant) + number.exponent;
    if (decimalExponent < 0)
        return 0.0;
    if (decimalExponent == LargestExponent) {
        // Its first significant digits, cut or padded with zeros to as many as the bound has.
        std::string digits = all.substr(firstSignificant);
        digits.resize(std::size(LargestShownDigits) - 1, '0');
        if (digits < LargestShownDigits)
            return std::numeric_limits<double>::max();
    }
    return std::numeric_limits<double>::infinity();
}

double valueOf(const Written &number)
{
    // "0" in front, so that ",5" and "5," are both plain decimals.
    const std::string text =
        '0' + number.integer + '.' + number.fraction + 'e' + std::to_string(number.exponent);
    double value = 0;
    const auto [read, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
}

} // namespace

QString NumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("не число"); // and reads back as one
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
    constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
    Reader in{withoutUnit(trimmed(text))};
    bool negative = false;
    if (in.peek() == u'+' || isMinus(in.peek())) {
        negative = isMinus(in.peek());
        in.skip();
    }
    if (in.peek() == Infinity) {
        in.skip();
        if (!in.atEnd())
            return NoNumber;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    const std::optional<Written> number = readWritten(in);
    if (!number)
        return NoNumber;
    const double magnitude = valueOf(*number);
    return negative ? -magnitude : magnitude;
}
