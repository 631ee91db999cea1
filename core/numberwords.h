#pragma once

#include <QString>
#include <QStringView>

// Numbers as a Russian voice should say them. The texts the windows show ("97,88", "-40",
// "1e+21", "∞") are read by speech engines as other numbers: espeak-ng says "97,88" as two
// numbers or as «девяносто семь и восемь восемь десятых», drops a hyphen-minus and reads "e" as
// a letter. So what is spoken is written out in words, which every engine says as they are.

// The three forms a Russian noun takes after a number: «один градус», «два градуса», «пять
// градусов». A fraction takes the second («две целых пять десятых градуса»).
// A feminine noun takes «одна», «две»: «одна минута».
struct NounForms
{
    QStringView one;
    QStringView few;
    QStringView many;
    bool feminine = false;
};

inline constexpr NounForms Degrees{u"градус", u"градуса", u"градусов"};
inline constexpr NounForms Hours{u"час", u"часа", u"часов"};
inline constexpr NounForms Minutes{u"минута", u"минуты", u"минут", true};
inline constexpr NounForms Seconds{u"секунда", u"секунды", u"секунд", true};

// A number as NumberText writes it, in words, followed by `noun` in the form the number asks
// for: "97,88" → «девяносто семь целых восемьдесят восемь сотых градуса». A fraction of more than
// three digits is rounded for the ear and said to be rounded: "37,7777777777778" → «примерно
// тридцать семь целых семьдесят восемь сотых градуса». An exponent is said as a power of ten,
// "∞" as «бесконечность». An empty text for what is no number.
QString SpokenQuantity(QStringView shown, const NounForms &noun);
