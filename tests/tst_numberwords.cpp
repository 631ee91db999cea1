/*
 * Tests that numbers, in the text the program shows, are said in Russian words with the unit noun
 * in the form that agrees with them. The table rows pair a shown text with its expected words, for
 * degrees and for hours, minutes and seconds. Texts that are not a number must be said as an empty
 * string. A seeded random sweep checks that anything NumberText writes is said with Cyrillic
 * letters and spaces alone, ending in a form of "градус".
 */
#include "core/numbertext.h"
#include "core/numberwords.h"
#include "support/comparetext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <limits>

using namespace Qt::StringLiterals;

// Slots come in _data/test pairs: QTest runs each test once for every row its _data slot adds,
// with columns read by QFETCH.
class TestNumberWords : public QObject
{
    Q_OBJECT

private slots:
    void degrees_data();
    void degrees();
    void clockUnits_data();
    void clockUnits();
    void noNumberIsNotSaid_data();
    void noNumberIsNotSaid();
    void everyShownNumberIsSaidInWords();
};

void TestNumberWords::degrees_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // Keeps each row on one line: the row's name, the text as a result shows it, and the words
    // expected for it.
    auto row = [](const char *name, const QString &shown, const QString &spoken) {
        QTest::newRow(name) << shown << spoken;
    };
    // For whole numbers the noun follows the last digits: 1 takes градус, 2 to 4 take градуса, 0
    // and 5 to 20 take градусов. So 11 to 14 take градусов even though they end in 1 to 4, and 21
    // takes градус again.
    row("zero", u"0"_s, u"ноль градусов"_s);
    row("one", u"1"_s, u"один градус"_s);
    row("two", u"2"_s, u"два градуса"_s);
    row("two to four take градуса", u"3"_s, u"три градуса"_s);
    row("five on take градусов", u"5"_s, u"пять градусов"_s);
    row("eleven", u"11"_s, u"одиннадцать градусов"_s);
    row("eleven to fourteen take градусов", u"12"_s, u"двенадцать градусов"_s);
    row("twenty-one", u"21"_s, u"двадцать один градус"_s);
    row("hundred and eleven", u"111"_s, u"сто одиннадцать градусов"_s);
    row("212", u"212"_s, u"двести двенадцать градусов"_s);
    row("-40", u"-40"_s, u"минус сорок градусов"_s);
    // With a fraction the noun is always градуса. The whole part takes целых, or целая after a
    // final one, and the fraction is named by its number of places: 36,6 is six десятых, 97,88 is
    // eighty-eight сотых.
    row("97,88", u"97,88"_s, u"девяносто семь целых восемьдесят восемь сотых градуса"_s);
    row("36,6", u"36,6"_s, u"тридцать шесть целых шесть десятых градуса"_s);
    row("one tenth", u"0,1"_s, u"ноль целых одна десятая градуса"_s);
    row("0,95", u"0,95"_s, u"ноль целых девяносто пять сотых градуса"_s);
    row("twenty-one whole, feminine", u"21,5"_s, u"двадцать одна целая пять десятых градуса"_s);
    row("two whole, feminine", u"2,02"_s, u"две целых две сотых градуса"_s);
    row("thousandths kept", u"-459,67"_s,
        u"минус четыреста пятьдесят девять целых шестьдесят семь сотых градуса"_s);
    row("three places kept", u"1,001"_s, u"одна целая одна тысячная градуса"_s);
    // Longer fractions are rounded to two places and prefixed with примерно: 37,7777777777778
    // becomes 37,78.
    row("long fraction rounded", u"37,7777777777778"_s,
        u"примерно тридцать семь целых семьдесят восемь сотых градуса"_s);
    row("negative, rounded", u"-17,7777777777778"_s,
        u"примерно минус семнадцать целых семьдесят восемь сотых градуса"_s);
    // 9,99966 rounds to 10,00, and a fraction of zero is dropped, so the words are a whole ten
    // with градусов.
    row("rounded to a whole", u"9,99966"_s, u"примерно десять градусов"_s);
    row("rounded into the tens", u"99,9951"_s, u"примерно сто градусов"_s);
    // Below one, two significant digits are kept: 0,00012345 becomes 0,00012, twelve стотысячных.
    row("below one keeps two significant digits", u"0,00012345"_s,
        u"примерно ноль целых двенадцать стотысячных градуса"_s);
    row("a third", u"0,333333333333333"_s, u"примерно ноль целых тридцать три сотых градуса"_s);
    row("thousands are feminine", u"2001"_s, u"две тысячи один градус"_s);
    row("millions", u"1000000"_s, u"один миллион градусов"_s);
    row("fifteen digits", u"123456789012345"_s,
        u"сто двадцать три триллиона четыреста пятьдесят шесть миллиардов семьсот восемьдесят "
        u"девять миллионов двенадцать тысяч триста сорок пять градусов"_s);
    // Exponent texts are said as ten to an ordinal power. The noun follows the sign of the power:
    // градусов for positive powers, градуса for negative ones.
    row("1e+21", u"1e+21"_s, u"десять в двадцать первой степени градусов"_s);
    row("1e-05", u"1e-05"_s, u"десять в минус пятой степени градуса"_s);
    row("a power in the teens", u"1e+15"_s, u"десять в пятнадцатой степени градусов"_s);
    row("a power of forty", u"1e+40"_s, u"десять в сороковой степени градусов"_s);
    row("mantissa said", u"-2,5e+300"_s,
        u"минус две целых пять десятых умножить на десять в трёхсотой степени градусов"_s);
    row("mantissa rounded", u"1,79769313486232e+308"_s,
        u"примерно одна целая восемь десятых умножить на десять в триста восьмой степени "
        u"градусов"_s);
    // The mantissa 9,9999999 rounds to 10, so the power moves up by one: e-05 is said as минус
    // четвёртой.
    row("mantissa rounded up to ten, a negative power", u"9,9999999e-05"_s,
        u"примерно десять в минус четвёртой степени градуса"_s);
    row("mantissa rounded up to ten, a positive power", u"9,99999e+21"_s,
        u"примерно десять в двадцать второй степени градусов"_s);
    row("mantissa rounded up to ten, a power of three digits", u"-9,99996e+99"_s,
        u"примерно минус десять в сотой степени градусов"_s);
    // The smallest positive subnormal double, in the text it is shown as.
    row("the smallest", u"4,94065645841247e-324"_s,
        u"примерно четыре целых девяносто четыре сотых умножить на десять в минус триста "
        u"двадцать четвёртой степени градуса"_s);
    row("infinity", u"∞"_s, u"бесконечность градусов"_s);
    row("minus infinity", u"-∞"_s, u"минус бесконечность градусов"_s);
}

void TestNumberWords::degrees()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // Only texts a result can show: the words are made for those alone.
    QVERIFY2(NumberText(ReadNumber(shown)) == shown, "not a text NumberText writes");
    COMPARE_TEXT(SpokenQuantity(shown, Degrees), spoken);
}

void TestNumberWords::clockUnits_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("spoken");

    // Indexes into the units array in clockUnits, so H, M, S must stay in the order Hours,
    // Minutes, Seconds.
    enum { H, M, S };
    struct Row
    {
        const char *name;
        QString shown;
        int unit;
        QString spoken;
    };
    // Each unit after 1, 2, 5, 11 and 21: the three forms, the teens and a last 1 past them.
    const Row rows[] = {
        {"six and a half hours", u"6,5"_s, H, u"шесть целых пять десятых часа"_s},
        {"midnight", u"00"_s, H, u"ноль часов"_s},
        {"one hour", u"1"_s, H, u"один час"_s},
        {"1 hour", u"01"_s, H, u"один час"_s},
        {"2 hours", u"02"_s, H, u"два часа"_s},
        {"5 hours", u"05"_s, H, u"пять часов"_s},
        {"hours with a zero", u"09"_s, H, u"девять часов"_s},
        {"11 hours", u"11"_s, H, u"одиннадцать часов"_s},
        {"21 hours", u"21"_s, H, u"двадцать один час"_s},
        {"22 hours", u"22"_s, H, u"двадцать два часа"_s},
        {"1 minute, feminine", u"01"_s, M, u"одна минута"_s},
        {"2 minutes, feminine", u"02"_s, M, u"две минуты"_s},
        {"5 minutes", u"05"_s, M, u"пять минут"_s},
        {"11 minutes", u"11"_s, M, u"одиннадцать минут"_s},
        {"21 minutes", u"21"_s, M, u"двадцать одна минута"_s},
        {"22 minutes, feminine", u"22"_s, M, u"двадцать две минуты"_s},
        {"1 second, feminine", u"01"_s, S, u"одна секунда"_s},
        {"2 seconds, feminine", u"02"_s, S, u"две секунды"_s},
        {"5 seconds", u"05"_s, S, u"пять секунд"_s},
        {"seven seconds", u"07"_s, S, u"семь секунд"_s},
        {"11 seconds", u"11"_s, S, u"одиннадцать секунд"_s},
        {"14 seconds", u"14"_s, S, u"четырнадцать секунд"_s},
        {"51 seconds", u"51"_s, S, u"пятьдесят одна секунда"_s},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.shown << row.unit << row.spoken;
}

void TestNumberWords::clockUnits()
{
    QFETCH(QString, shown);
    QFETCH(int, unit);
    QFETCH(QString, spoken);
    // Same order as the enum in clockUnits_data: the row's int picks the noun forms.
    const NounForms units[] = {Hours, Minutes, Seconds};
    COMPARE_TEXT(SpokenQuantity(shown, units[unit]), spoken);
}

void TestNumberWords::noNumberIsNotSaid_data()
{
    QTest::addColumn<QString>("shown");

    QTest::newRow("no number") << u"не число"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("a sign alone") << u"-"_s;
    QTest::newRow("a comma alone") << u","_s;
    QTest::newRow("an exponent without digits") << u"1e+"_s;
    QTest::newRow("a letter after") << u"12a"_s;
}

// Said as nothing, so that the window says in words why there is no number.
void TestNumberWords::noNumberIsNotSaid()
{
    QFETCH(QString, shown);
    COMPARE_TEXT(SpokenQuantity(shown, Degrees), QString());
}

// Whatever a result shows, the voice is handed words alone: a digit, a sign or a Latin letter
// left over is what speech engines read as another number. Results are written to within their
// rounding error, so half the texts are, with bounds from exact to a few digits.
void TestNumberWords::everyShownNumberIsSaidInWords()
{
    // Only lowercase Cyrillic letters, ё and spaces match. Any digit, sign, comma or Latin letter
    // fails the whole text.
    const QRegularExpression wordsOnly(u"^[а-яё ]+$"_s);
    // A fixed seed makes every run check the same 20000 values, so a failure repeats.
    QRandomGenerator random(20261214);
    for (int i = 0; i < 20000; ++i) {
        // Odd i turns 64 random bits into a double, which reaches infinities, NaN, subnormals and
        // the largest exponents. Even i draws a value in [-0.5, 0.5) scaled by 10^(i%40-20). For
        // example, i = 0 scales by 10^-20 and i = 38 by 10^18.
        const double value = i % 2 ? std::bit_cast<double>(random.generate64())
                                   : (random.generateDouble() - 0.5) * std::pow(10.0, i % 40 - 20);
        // Half the texts use NumberText's single-argument form. The other half pass |value| times
        // 10^-(i%16) as a second argument. For example, i = 2 passes a hundredth of the value.
        const QString shown = i % 4 < 2
                                  ? NumberText(value)
                                  : NumberText(value, std::abs(value) * std::pow(10.0, -(i % 16)));
        const QString spoken = SpokenQuantity(shown, Degrees);
        // NaN has no words, so it must be said as nothing, as a text that is no number is.
        if (std::isnan(value)) {
            COMPARE_TEXT(spoken, QString());
            continue;
        }
        QVERIFY2(wordsOnly.match(spoken).hasMatch(),
                 qPrintable(shown + u" is said as «"_s + spoken + u'»'));
        // Any of the three forms is accepted, since which one is right depends on the number.
        QVERIFY2(spoken.endsWith(u"градус"_s) || spoken.endsWith(u"градуса"_s) ||
                     spoken.endsWith(u"градусов"_s),
                 qPrintable(shown));
    }
}

// The test needs no QApplication: only text functions are called, with no widgets.
QTEST_APPLESS_MAIN(TestNumberWords)
#include "tst_numberwords.moc"
