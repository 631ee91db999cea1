#include "numberwords.h"

#include <QStringList>

#include <optional>

namespace {

// A fraction of up to three digits is said as it is shown («тысячных» is as far as people say
// fractions aloud); a longer one is rounded to hundredths, or to its first two significant digits
// below 1, which is as much of a temperature as a listener keeps in mind.
constexpr qsizetype ExactFractionDigits = 3;
constexpr qsizetype RoundedSignificantDigits = 2;

enum class Gender { Masculine, Feminine };

enum class Form { One, Few, Many };

// The number as NumberText writes it, taken apart.
struct Written
{
    bool negative = false;
    bool infinite = false;
    QString integer;  // digits, no leading zeros but "0"
    QString fraction; // digits, no trailing zeros
    bool hasExponent = false;
    bool negativeExponent = false;
    QString exponent; // digits, no leading zeros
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
    text = text.trimmed();
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'\u2212' || text[0] == u'+')) {
        number.negative = text[0] != u'+';
        text = text.sliced(1);
    }
    if (text == u"\u221E") {
        number.infinite = true;
        return number;
    }
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QStringView exponent = text.sliced(e + 1);
        text = text.first(e);
        if (!exponent.isEmpty() && (exponent[0] == u'+' || exponent[0] == u'-')) {
            number.negativeExponent = exponent[0] == u'-';
            exponent = exponent.sliced(1);
        }
        if (!isDigits(exponent))
            return std::nullopt;
        number.hasExponent = true;
        number.exponent = withoutLeadingZeros(exponent);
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

// A whole number of any length NumberText writes (up to 15 digits, exponents up to 324), in
// words agreeing with a noun of `gender`: «двадцать одна целая», «двадцать один градус».
QString cardinal(QStringView digits, Gender gender)
{
    struct Scale
    {
        Gender gender;
        NounForms forms;
    };
    // Thousands are feminine («две тысячи»), the larger ones masculine.
    static const Scale Scales[] = {
        {Gender::Feminine, {u"тысяча", u"тысячи", u"тысяч"}},
        {Gender::Masculine, {u"миллион", u"миллиона", u"миллионов"}},
        {Gender::Masculine, {u"миллиард", u"миллиарда", u"миллиардов"}},
        {Gender::Masculine, {u"триллион", u"триллиона", u"триллионов"}},
        {Gender::Masculine, {u"квадриллион", u"квадриллиона", u"квадриллионов"}},
        {Gender::Masculine, {u"квинтиллион", u"квинтиллиона", u"квинтиллионов"}},
    };
    const QString whole = withoutLeadingZeros(digits);
    if (whole == u"0")
        return QStringLiteral("ноль");
    if (whole.size() > 3 * qsizetype(std::size(Scales) + 1)) { // past any name: digit by digit
        QStringList words;
        for (QChar digit : whole)
            words.append(digit == u'0' ? QStringLiteral("ноль")
                                       : hundreds(digit.digitValue(), gender).join(u' '));
        return words.join(u' ');
    }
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
        const Scale &scale = Scales[group - 1];
        words += hundreds(value, scale.gender);
        words.append(formOf(scale.forms, formAfter(three)).toString());
    }
    return words.join(u' ');
}

// «тридцать семь целых семьдесят восемь сотых»: the whole part and the numerator are feminine,
// agreeing with «целая» and «сотая».
QString decimal(const Written &number, Gender gender)
{
    if (number.fraction.isEmpty())
        return cardinal(number.integer, gender);
    static constexpr QStringView Denominators[] = {u"десят",          u"сот",         u"тысячн",
                                                   u"десятитысячн",   u"стотысячн",   u"миллионн",
                                                   u"десятимиллионн", u"стомиллионн", u"миллиардн"};
    const qsizetype places = number.fraction.size();
    QStringList words{
        cardinal(number.integer, Gender::Feminine),
        QStringView(formAfter(number.integer) == Form::One ? u"целая" : u"целых").toString(),
        cardinal(number.fraction, Gender::Feminine)};
    if (places > qsizetype(std::size(Denominators))) { // never from NumberText after rounding
        words.append(QStringLiteral("на десять в степени"));
        words.append(cardinal(QString::number(places), gender));
    } else {
        words.append(
            Denominators[places - 1].toString() +
            QStringView(formAfter(number.fraction) == Form::One ? u"ая" : u"ых").toString());
    }
    return words.join(u' ');
}

// «двадцать первой» of «в двадцать первой степени»: the cardinal with its last word made an
// ordinal, feminine, in the prepositional case.
QString ordinalOfPower(QStringView digits)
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
        {u"четыреста", u"четырёхсотой"},
        {u"пятьсот", u"пятисотой"},
        {u"шестьсот", u"шестисотой"},
        {u"семьсот", u"семисотой"},
        {u"восемьсот", u"восьмисотой"},
        {u"девятьсот", u"девятисотой"},
    };
    QStringList words = cardinal(digits, Gender::Masculine).split(u' ');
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
    // «Примерно» rather than «около»: it leaves the numerals as they are, where «около» asks for
    // every one of them in the genitive («около тридцати семи целых…»), which a listener has to
    // take apart again.
    if (roundForTheEar(*number))
        words.append(QStringLiteral("примерно"));
    if (number->negative)
        words.append(QStringLiteral("минус"));

    const Gender gender = noun.feminine ? Gender::Feminine : Gender::Masculine;
    Form form = number->fraction.isEmpty() ? formAfter(number->integer) : Form::Few;
    if (number->hasExponent && number->exponent != u"0") {
        // «Десять в двадцать первой степени», as Russian schools read a power; a mantissa of one
        // unsaid.
        if (number->integer != u"1" || !number->fraction.isEmpty())
            words.append(decimal(*number, gender) + QStringLiteral(" умножить на"));
        words.append(QStringLiteral("десять в"));
        if (number->negativeExponent)
            words.append(QStringLiteral("минус"));
        words.append(ordinalOfPower(number->exponent));
        words.append(QStringLiteral("степени"));
        // A power above 15 is a whole number ending in zeros; a power below, a fraction.
        form = number->negativeExponent ? Form::Few : Form::Many;
    } else {
        words.append(decimal(*number, gender));
    }
    words.append(formOf(noun, form).toString());
    return words.join(u' ');
}
