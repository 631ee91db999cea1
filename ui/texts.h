#pragma once

#include "core/scale.h"

#include <QStringView>

// The program's own words. The scale captions "C*" and "F*" are Latin letters; the OK button of
// the About window reads "Оk", a Cyrillic О and a Latin k.
namespace Texts {

inline constexpr QStringView AppTitle = u"Калорикон";

// The same in both groups, indexed by Scale.
inline constexpr QStringView ScaleCaptions[ScaleCount] = {u"C*", u"F*", u"По Кельвину", u"Реомюр"};

inline constexpr QStringView SourceFrame = u"Исходная температура:";
inline constexpr QStringView TargetFrame = u"В чём нужен результат";
inline constexpr QStringView Calculate = u"Посчитать";

inline constexpr QStringView FileMenu = u"Файл";
inline constexpr QStringView ExitItem = u"Выход";
inline constexpr QStringView HelpMenu = u"Помощь";
inline constexpr QStringView AboutItem = u"О программе";

inline constexpr QStringView LongInputWarning = u"Ты чё решил узнать температуру солнца?";
inline constexpr QStringView ExitQuestion = u"Вы действительно хотите Выйти???";
inline constexpr QStringView SameScaleError =
    u"Ошибка! Исходная температура одно и то же что и В чём нужен результат";

inline constexpr QStringView AboutTitle = u"О программе...";
inline constexpr QStringView AboutOk = u"\u041Ek";
// The message boxes' OK button, in Cyrillic as Russian desktops write it: Qt's Russian
// translation keeps it Latin, which a Russian voice reads as an English word.
inline constexpr QStringView Ok = u"ОК";
inline constexpr QStringView Hours = u"ч.";
inline constexpr QStringView Minutes = u"мин.";
inline constexpr QStringView Seconds = u"сек.";
inline constexpr QStringView Credit =
    u"Калорикон. Автор: команда Калорикона, 6,5 часа непрерывной работы";
inline constexpr QStringView CreditHours = u"6,5";      // as the credit line shows them
inline constexpr QStringView Contact = u"k@kalor.test"; // short: the box is 81 pixels wide
inline constexpr QStringView Disclaimer =
    u"Программа распространяется «как есть» и бесплатно. Автор не отвечает за ущерб имуществу.";

// What a screen reader says where a caption alone says too little ("C*") or nothing (a picture).
namespace ForScreenReader {
inline constexpr QStringView Scales[ScaleCount] = {u"По Цельсию", u"По Фаренгейту", u"По Кельвину",
                                                   u"По Реомюру"};
inline constexpr QStringView Input = u"Исходная температура";
// The source frame's caption without its colon, which a screen reader reads out.
inline constexpr QStringView SourceGroup = u"Исходная температура";
inline constexpr QStringView Result = u"Результат";
// No colon, which a screen reader reads out as «двоеточие»; a comma makes the pause.
inline constexpr QStringView ResultIs = u"Результат, %1 %2"; // the number in words, "по Цельсию"
inline constexpr QStringView NoNumberInput = u"Исходная температура не число";
inline constexpr QStringView NoNumberResult = u"Результат не число";
// A press of «Посчитать» that changes nothing says what is missing.
inline constexpr QStringView ChooseSource = u"Выберите исходную шкалу";
inline constexpr QStringView ChooseTarget = u"Выберите шкалу результата";
inline constexpr QStringView ChooseBoth = u"Выберите исходную шкалу и шкалу результата";
// The About window's texts as sentences, each ended where its line ends, the hours in words, no
// colon or quotation marks for a screen reader to read out, and the title without the full stops
// that were said as «троеточие».
inline constexpr QStringView About = u"О программе";
inline constexpr QStringView Credit =
    u"Калорикон. Автор, команда Калорикона, %1 непрерывной работы.";
inline constexpr QStringView Disclaimer =
    u"Программа распространяется как есть и бесплатно. Автор не отвечает за ущерб имуществу.";
inline constexpr QStringView ClockShows = u"На часах %1, %2, %3"; // hours, minutes, seconds
inline constexpr QStringView Picture = u"Настенный термометр со шкалами Цельсия и Фаренгейта";
inline constexpr QStringView Contact = u"Адрес автора";
inline constexpr QStringView Ok = Texts::Ok;
} // namespace ForScreenReader

} // namespace Texts
