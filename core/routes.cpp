#include "routes.h"

#include "numbertext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int KelvinOffset = 273; // the program has always used 273, not 273.15
constexpr double FahrenheitOffset = 32;
constexpr double FahrenheitFactor = 1.8;
static_assert(std::bit_cast<std::uint64_t>(FahrenheitFactor) == 0x3FFCCCCCCCCCCCCD);

// The quotients as they are written: 5 / 4 is exactly 1.25, 5 / 9 the double nearest to it.
constexpr double ReaumurFactor = 5.0 / 4.0;
constexpr double CelsiusPerFahrenheit = 5.0 / 9.0;
static_assert(std::bit_cast<std::uint64_t>(CelsiusPerFahrenheit) == 0x3FE1C71C71C71C72);

// A value on its way through a route: the largest magnitude its arithmetic has passed through
// (the input, each intermediate, each constant added), and how far the value may lie from the
// true temperature, counted in units in the last place (ulp) of that magnitude. Every rounding
// moves the value by at most half an ulp of the largest magnitude; a factor scales the error
// before it. Counted in the ulp of a magnitude that only grows, an earlier error stays covered.
struct Traced
{
    double value;
    double largest;
    double ulps;
};

// Read to the nearest double: half an ulp.
Traced input(QStringView text)
{
    const double value = ReadNumber(text);
    return {value, std::fabs(value), 0.5};
}

// 32 and 273 are exact: the sum or difference adds its own rounding.
Traced offsetBy(Traced a, double value, double offset)
{
    return {value, std::max({a.largest, std::fabs(offset), std::fabs(value)}), a.ulps + 0.5};
}
Traced operator+(Traced a, double offset)
{
    return offsetBy(a, a.value + offset, offset);
}
Traced operator-(Traced a, double offset)
{
    return offsetBy(a, a.value - offset, offset);
}

// The product adds its own rounding and the factor's: 1.8 and 5/9 lie within 2^-54 of 9/5 and
// 5/9, relative to themselves, and so move the product by less than half an ulp of it (5/4 is
// exact, but one rule for every factor is simpler and costs a fraction of an ulp).
Traced scaledBy(Traced a, double value, double factor)
{
    return {value, std::max(a.largest, std::fabs(value)), a.ulps * std::fabs(factor) + 0.5 + 0.5};
}
Traced operator*(Traced a, double factor)
{
    return scaledBy(a, a.value * factor, factor);
}
Traced operator*(double factor, Traced a)
{
    return scaledBy(a, factor * a.value, factor);
}
Traced operator/(Traced a, double divisor)
{
    return scaledBy(a, a.value / divisor, 1 / divisor);
}

// The result with no more digits than its arithmetic knows: within a few ulp of the largest
// magnitude, 2.4 at most (C to F: 1.8 * 1/2 for the input, 1/2 each for 1.8, the product and
// the sum). The factors count by their relative error only, not as magnitudes: a tiny
// temperature times 1.25 is as exact as a large one.
QString textOf(Traced result)
{
    if (std::isnan(result.value))
        return NumberText(result.value); // no number in, none out
    // The gap between doubles at the largest magnitude, from its binary exponent (x = m * 2^e
    // with 1/2 <= m < 1), so that it is finite for the largest double too.
    int exponent = 0;
    std::frexp(result.largest, &exponent);
    const double ulp =
        std::max(std::ldexp(1.0, exponent - 53), std::numeric_limits<double>::denorm_min());
    return NumberText(result.value, result.ulps * ulp);
}

} // namespace

QString CelsiusToFahrenheit(QStringView text)
{
    return textOf(input(text) * FahrenheitFactor + FahrenheitOffset);
}

QString CelsiusToKelvin(QStringView text)
{
    return textOf(input(text) + KelvinOffset);
}

QString CelsiusToReaumur(QStringView text)
{
    return textOf(input(text) / ReaumurFactor);
}

QString FahrenheitToCelsius(QStringView text)
{
    return textOf(CelsiusPerFahrenheit * (input(text) - FahrenheitOffset));
}

QString FahrenheitToKelvin(QStringView text)
{
    return textOf(CelsiusPerFahrenheit * (input(text) - FahrenheitOffset) + KelvinOffset);
}

QString FahrenheitToReaumur(QStringView text)
{
    return textOf(CelsiusPerFahrenheit * (input(text) - FahrenheitOffset) / ReaumurFactor);
}

QString KelvinToCelsius(QStringView text)
{
    return textOf(input(text) - KelvinOffset);
}

QString KelvinToFahrenheit(QStringView text)
{
    return CelsiusToFahrenheit(KelvinToCelsius(text));
}

QString KelvinToReaumur(QStringView text)
{
    return CelsiusToReaumur(KelvinToCelsius(text));
}

QString ReaumurToCelsius(QStringView text)
{
    return textOf(input(text) * ReaumurFactor);
}

QString ReaumurToFahrenheit(QStringView text)
{
    return CelsiusToFahrenheit(ReaumurToCelsius(text));
}

QString ReaumurToKelvin(QStringView text)
{
    return CelsiusToKelvin(ReaumurToCelsius(text));
}

Route RouteBetween(Scale from, Scale to)
{
    for (const RouteEntry &entry : Routes) {
        if (entry.from == from && entry.to == to)
            return entry.route;
    }
    return nullptr;
}
