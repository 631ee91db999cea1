#pragma once

#include "core/scale.h"

#include <QString>
#include <QStringView>

#include <array>

// The twelve conversion routes, each from the typed text to the text of its result. The routes
// from Kelvin and Réaumur to a scale other than Celsius go through Celsius, and through its text:
// the second stage reads what the first wrote, so it starts from the value to the digits the text
// keeps.

using Route = QString (*)(QStringView input);

QString CelsiusToFahrenheit(QStringView input);
QString CelsiusToKelvin(QStringView input);
QString CelsiusToReaumur(QStringView input);
QString FahrenheitToCelsius(QStringView input);
QString FahrenheitToKelvin(QStringView input);
QString FahrenheitToReaumur(QStringView input);
QString KelvinToCelsius(QStringView input);
QString KelvinToFahrenheit(QStringView input);
QString KelvinToReaumur(QStringView input);
QString ReaumurToCelsius(QStringView input);
QString ReaumurToFahrenheit(QStringView input);
QString ReaumurToKelvin(QStringView input);

struct RouteEntry
{
    const char *name;
    Scale from;
    Scale to;
    Route route;
};

// Every route, once: what the window, the tests and the fuzz target look routes up in.
inline constexpr std::array<RouteEntry, 12> Routes = {{
    {"C to F", Scale::Celsius, Scale::Fahrenheit, CelsiusToFahrenheit},
    {"C to K", Scale::Celsius, Scale::Kelvin, CelsiusToKelvin},
    {"C to R", Scale::Celsius, Scale::Reaumur, CelsiusToReaumur},
    {"F to C", Scale::Fahrenheit, Scale::Celsius, FahrenheitToCelsius},
    {"F to K", Scale::Fahrenheit, Scale::Kelvin, FahrenheitToKelvin},
    {"F to R", Scale::Fahrenheit, Scale::Reaumur, FahrenheitToReaumur},
    {"K to C", Scale::Kelvin, Scale::Celsius, KelvinToCelsius},
    {"K to F", Scale::Kelvin, Scale::Fahrenheit, KelvinToFahrenheit},
    {"K to R", Scale::Kelvin, Scale::Reaumur, KelvinToReaumur},
    {"R to C", Scale::Reaumur, Scale::Celsius, ReaumurToCelsius},
    {"R to F", Scale::Reaumur, Scale::Fahrenheit, ReaumurToFahrenheit},
    {"R to K", Scale::Reaumur, Scale::Kelvin, ReaumurToKelvin},
}};

// The route from one scale to another; there is none from a scale to itself (nullptr).
Route RouteBetween(Scale from, Scale to);
