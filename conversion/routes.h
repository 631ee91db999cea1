#pragma once

#include "conversion/scale.h"

#include <QString>

// The twelve conversion routes. Each reads the typed text and writes its answer into the result
// text. The routes from Kelvin and Réaumur to a scale other than Celsius go through Celsius: they
// write the Celsius value into the result text and read it back, so their second stage starts
// from the value as it was written, to the digits the text keeps.

using Route = void (*)(const QString &input, QString &result);

void CelsiusToFahrenheit(const QString &input, QString &result);
void CelsiusToKelvin(const QString &input, QString &result);
void CelsiusToReaumur(const QString &input, QString &result);
void FahrenheitToCelsius(const QString &input, QString &result);
void FahrenheitToKelvin(const QString &input, QString &result);
void FahrenheitToReaumur(const QString &input, QString &result);
void KelvinToCelsius(const QString &input, QString &result);
void KelvinToFahrenheit(const QString &input, QString &result);
void KelvinToReaumur(const QString &input, QString &result);
void ReaumurToCelsius(const QString &input, QString &result);
void ReaumurToFahrenheit(const QString &input, QString &result);
void ReaumurToKelvin(const QString &input, QString &result);

// The route from one scale to another; there is none from a scale to itself (nullptr).
Route RouteBetween(Scale from, Scale to);
