#pragma once

#include <QString>
#include <QStringView>

// Numbers as the program shows and reads them: what the user typed, the result label, the
// clock. NumberText writes at most 15 significant digits with a decimal comma ("97,88", "212",
// "1e+21", "∞"), and "не число" for a NaN; ReadNumber reads every text NumberText writes back as
// the number it stands for, and gives a double for any text at all.
//
// ReadNumber reads the whole text as one number or as none, a NaN: a text that is not a number
// must never show as a result that looks right. It forgives what people type and paste around a
// number: blanks and invisible marks before and after it, a sign ("+", "-", "−"), a decimal comma
// or point, an exponent, digit groups of three ("1 000,5"), the decimal digits of any script, "∞",
// and a degree sign or a scale's letter after it ("36,6 °C", "300 K", "80 Ré", "20 С").
//
// A computed value is known only to within its rounding error: given that error bound,
// NumberText writes the fewest significant digits, at most 15, whose number lies within the bound
// of the value, so that 0.9999999999999978 known to within 2e-14 shows as "1". It writes them as
// it would write that number alone, in the same notation; where no rounding to fewer than 15
// digits fits, it writes the 15 as without a bound.

QString NumberText(double value);
QString NumberText(double value, double errorBound);
double ReadNumber(QStringView text);
