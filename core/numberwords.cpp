#include "numberwords.h"

#include <QStringList>

#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

// A fraction of up to three digits is said as it is shown («тысячных» is as far as people say
// fractions aloud); a longer one is rounded to hundredths, or to its first two significant digits
// below 1, which is as much of a temperature as a listener keeps in mind.
constexpr qsizetype ExactFractionDigits = 3;
constexpr qsizetype RoundedSignificantDigits = 2;

enum class Form { One, Few, Many };

// The names of the powers of a thousand up to the 15 digits NumberText writes: thousands are
// feminine («две тысячи»), the larger ones masculine.
constexpr NounForms Thousands[] = {
    {u"тысяча", u"тысячи", u"тысяч", Gender::Feminine},
    {u"миллион", u"миллиона", u"миллионов"},
    {u"миллиард", u"миллиарда", u"миллиардов"},
    {u"триллион", u"триллиона", u"триллионов"},
};

// Up to the five places of a fraction rounded for the ear (0,00012).
constexpr QStringView Denominators[] = {u"десят", u"сот", u"тысячн", u"десятитысячн", u"стотысячн"};

// The number as NumberText writes it, taken apart.
struct Written
{
    bool negative = false;
    bool infinite = false;
    QString integer;  // digits, no leading zeros but "0"
    QString fraction; // digits, no trailing zeros
    int exponent = 0; // the power of ten after the mantissa
};

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString withoutLeadingZeros(QStringView digits)
{
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.sliced(zeros).toString();
}

std::optional<Written> taken(QStringView text)
{
    Written number;
    if (text.startsWith(u'-')) {
        number.negative = true;
        text = text.sliced(1);
    }
    if (text == u"\u221E") {
        number.infinite = true;
        return number;
    }
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        bool ok = false;
        number.exponent = text.sliced(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        text = text.first(e);
    }
    const qsizetype comma = text.indexOf(u',');
    const QStringView integer = comma < 0 ? text : text.first(comma);
    QStringView fraction = comma < 0 ? QStringView() : text.sliced(comma + 1);
    if (!isDigits(integer) || (comma >= 0 && !isDigits(fraction)))
        return std::nullopt;
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    number.integer = withoutLeadingZeros(integer);
    number.fraction = fraction.toString();
    return number;
}

// Adds one to a run of digits, "199" → "200", "99" → "100".
QString plusOne(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return u'1' + digits;
}

// Rounds the fraction for the ear; true when digits were dropped.
bool roundForTheEar(Written &number)
{
    if (number.fraction.size() <= ExactFractionDigits)
        return false;
    qsizetype keep = RoundedSignificantDigits;
    if (number.integer == u"0") {
        qsizetype zeros = 0;
        while (number.fraction[zeros] == u'0')
            ++zeros;
        keep += zeros;
    }
    if (keep >= number.fraction.size())
        return false;
    const bool up = number.fraction[keep] >= u'5';
    QString fraction = number.fraction.first(keep);
    if (up) {
        const QString carried = plusOne(fraction);
        if (carried.size() > fraction.size()) { // 9,996 → 10
            number.integer = plusOne(number.integer);
            fraction = carried.sliced(1);
            if (number.exponent != 0 && number.integer == u"10") { // 9,996e-05 → 1e-04
                number.integer = QStringLiteral("1");
                ++number.exponent;
            }
        } else {
            fraction = carried;
        }
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    number.fraction = fraction;
    return true;
}

Form formAfter(QStringView digits)
{
    const int last = digits.back().digitValue();
    const int tens = digits.size() > 1 ? digits[digits.size() - 2].digitValue() : 0;
    if (tens == 1)
        return Form::Many; // одиннадцать … четырнадцать градусов
    if (last == 1)
        return Form::One;
    if (last >= 2 && last <= 4)
        return Form::Few;
    return Form::Many;
}

QStringView formOf(const NounForms &noun, Form form)
{
    switch (form) {
    case Form::One:
        return noun.one;
    case Form::Few:
        return noun.few;
    case Form::Many:
        break;
    }
    return noun.many;
}

// Words for 1 to 999, nothing for 0.
QStringList hundreds(int value, Gender gender)
{
    static constexpr QStringView Ones[] = {u"",     u"один",  u"два",  u"три",    u"четыре",
                                           u"пять", u"шесть", u"семь", u"восемь", u"девять"};
    static constexpr QStringView Teens[] = {
        u"десять",     u"одиннадцать", u"двенадцать", u"тринадцать",   u"четырнадцать",
        u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
    static constexpr QStringView Tens[] = {
        u"",          u"",           u"двадцать",  u"тридцать",    u"сорок",
        u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто"};
    static constexpr QStringView Hundreds[] = {u"",          u"сто",      u"двести",   u"триста",
                                               u"четыреста", u"пятьсот",  u"шестьсот", u"семьсот",
                                               u"восемьсот", u"девятьсот"};
    QStringList words;
    if (value >= 100)
        words.append(Hundreds[value / 100].toString());
    const int belowHundred = value % 100;
    if (belowHundred >= 10 && belowHundred < 20) {
        words.append(Teens[belowHundred - 10].toString());
        return words;
    }
    if (belowHundred >= 20)
        words.append(Tens[belowHundred / 10].toString());
    const int one = belowHundred % 10;
    if (one == 1 && gender == Gender::Feminine)
        words.append(QStringLiteral("одна"));
    else if (one == 2 && gender == Gender::Feminine)
        words.append(QStringLiteral("две"));
    else if (one > 0)
        words.append(Ones[one].toString());
    return words;
}

// A whole number of up to the 15 digits NumberText writes, in words agreeing with a noun of
// `gender`: «двадцать одна целая», «двадцать один градус».
QString cardinal(QStringView digits, Gender gender)
{
    const QString whole = withoutLeadingZeros(digits);
    if (whole == u"0")
        return QStringLiteral("ноль");
    QStringList words;
    const qsizetype groups = (whole.size() + 2) / 3;
    for (qsizetype group = groups - 1; group >= 0; --group) {
        const qsizetype end = whole.size() - 3 * group;
        const QStringView three =
            QStringView(whole).sliced(std::max<qsizetype>(0, end - 3), std::min<qsizetype>(3, end));
        const int value = three.toInt();
        if (value == 0)
            continue;
        if (group == 0) {
            words += hundreds(value, gender);
            continue;
        }
        const NounForms &thousands = Thousands[group - 1];
        words += hundreds(value, thousands.gender);
        words.append(formOf(thousands, formAfter(three)).toString());
    }
    return words.join(u' ');
}

// «тридцать семь целых семьдесят восемь сотых»: the whole part and the numerator are feminine,
// agreeing with «целая» and «сотая».
QString decimal(const Written &number, Gender gender)
{
    if (number.fraction.isEmpty())
        return cardinal(number.integer, gender);
    const qsizetype places = number.fraction.size();
    QStringList words{
        cardinal(number.integer, Gender::Feminine),
        QStringView(formAfter(number.integer) == Form::One ? u"целая" : u"целых").toString(),
        cardinal(number.fraction, Gender::Feminine)};
    words.append(Denominators[places - 1].toString() +
                 QStringView(formAfter(number.fraction) == Form::One ? u"ая" : u"ых").toString());
    return words.join(u' ');
}

// «двадцать первой» of «в двадцать первой степени»: the cardinal with its last word made an
// ordinal, feminine, in the prepositional case; NumberText's powers reach 324.
QString ordinalOfPower(int power)
{
    static const std::pair<QStringView, QStringView> Ordinals[] = {
        {u"один", u"первой"},
        {u"два", u"второй"},
        {u"три", u"третьей"},
        {u"четыре", u"четвёртой"},
        {u"пять", u"пятой"},
        {u"шесть", u"шестой"},
        {u"семь", u"седьмой"},
        {u"восемь", u"восьмой"},
        {u"девять", u"девятой"},
        {u"десять", u"десятой"},
        {u"одиннадцать", u"одиннадцатой"},
        {u"двенадцать", u"двенадцатой"},
        {u"тринадцать", u"тринадцатой"},
        {u"четырнадцать", u"четырнадцатой"},
        {u"пятнадцать", u"пятнадцатой"},
        {u"шестнадцать", u"шестнадцатой"},
        {u"семнадцать", u"семнадцатой"},
        {u"восемнадцать", u"восемнадцатой"},
        {u"девятнадцать", u"девятнадцатой"},
        {u"двадцать", u"двадцатой"},
        {u"тридцать", u"тридцатой"},
        {u"сорок", u"сороковой"},
        {u"пятьдесят", u"пятидесятой"},
        {u"шестьдесят", u"шестидесятой"},
        {u"семьдесят", u"семидесятой"},
        {u"восемьдесят", u"восьмидесятой"},
        {u"девяносто", u"девяностой"},
        {u"сто", u"сотой"},
        {u"двести", u"двухсотой"},
        {u"триста", u"трёхсотой"},
    };
    QStringList words = cardinal(QString::number(power), Gender::Masculine).split(u' ');
    for (const auto &[cardinalWord, ordinalWord] : Ordinals) {
        if (words.back() == cardinalWord) {
            words.back() = ordinalWord.toString();
            break;
        }
    }
    return words.join(u' ');
}

} // namespace

QString SpokenQuantity(QStringView shown, const NounForms &noun)
{
    std::optional<Written> number = taken(shown);
    if (!number)
        return {};
    QStringList words;
    if (number->infinite) {
        if (number->negative)
            words.append(QStringLiteral("минус"));
        words.append(QStringLiteral("бесконечность"));
        words.append(noun.many.toString());
        return words.join(u' ');
    }
    const bool rounded = roundForTheEar(*number);
    if (number->integer.size() > 3 * qsizetype(std::size(Thousands) + 1) ||
        number->fraction.size() > qsizetype(std::size(Denominators)))
        return {}; // no text NumberText writes
    // «Примерно», not «около», which would put every numeral after it in the genitive.
    if (rounded)
        words.append(QStringLiteral("примерно"));
    if (number->negative)
        words.append(QStringLiteral("минус"));

    Form form = number->fraction.isEmpty() ? formAfter(number->integer) : Form::Few;
    if (number->exponent != 0) {
        // «Десять в двадцать первой степени», as Russian schools read a power; a mantissa of one
        // unsaid.
        if (number->integer != u"1" || !number->fraction.isEmpty())
            words.append(decimal(*number, noun.gender) + QStringLiteral(" умножить на"));
        words.append(QStringLiteral("десять в"));
        if (number->exponent < 0)
            words.append(QStringLiteral("минус"));
        words.append(ordinalOfPower(std::abs(number->exponent)));
        words.append(QStringLiteral("степени"));
        // A power above 15 is a whole number ending in zeros; a power below, a fraction.
        form = number->exponent < 0 ? Form::Few : Form::Many;
    } else {
        words.append(decimal(*number, noun.gender));
    }
    words.append(formOf(noun, form).toString());
    return words.join(u' ');
}
