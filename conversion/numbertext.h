#pragma once

#include <QString>
#include <QStringView>

// Numbers as the program shows and reads them: what the user typed, the result label, the
// clock. NumberText writes at most 15 significant digits with a decimal comma ("97,88", "212",
// "1e+21", "∞"); ReadNumber reads every text NumberText writes back as the number it stands for,
// and gives a number for any text at all, 0 where the text holds none.

QString NumberText(double value);
double ReadNumber(QStringView text);
