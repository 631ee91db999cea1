#pragma once

#include <QString>
#include <QStringView>

// Numbers as a Russian voice should say them: speech engines misread the digits the windows show
// ("97,88", "-40", "1e+21"), so what is spoken is written out in words.

enum class Gender { Masculine, Feminine };

// The three forms a Russian noun takes after a number: «один градус», «два градуса», «пять
// градусов». A fraction takes the second («две целых пять десятых градуса»). A feminine noun
// takes «одна», «две»: «одна минута».
struct NounForms
{
    QStringView one;
    QStringView few;
    QStringView many;
    Gender gender = Gender::Masculine;
};

inline constexpr NounForms Degrees{u"градус", u"градуса", u"градусов"};
inline constexpr NounForms Hours{u"час", u"часа", u"часов"};
inline constexpr NounForms Minutes{u"минута", u"минуты", u"минут", Gender::Feminine};
inline constexpr NounForms Seconds{u"секунда", u"секунды", u"секунд", Gender::Feminine};

// A number as NumberText writes it, or a clock's two digits, in words, followed by `noun` in the
// form the number asks for: "97,88" → «девяносто семь целых восемьдесят восемь сотых градуса». A
// fraction of more than three digits is rounded for the ear and said to be rounded:
// "37,7777777777778" → «примерно тридцать семь целых семьдесят восемь сотых градуса». An exponent
// is said as a power of ten, "∞" as «бесконечность». An empty text for what is no number.
QString SpokenQuantity(QStringView shown, const NounForms &noun);
