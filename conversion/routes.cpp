/*
 * Twelve conversions among the four scales, each reading the typed text with ReadNumber, computing
 * in doubles and writing the result with NumberText. The Kelvin and Réaumur routes to the other
 * scales pass through the Celsius text, so their intermediate value is already rounded to 15
 * digits. RouteBetween picks a conversion from a table, with none for a scale to itself.
 */
#include "routes.h"

#include "numbertext.h"

#include <bit>
#include <cstdint>

namespace {

constexpr int KelvinOffset = 273; // the program has always used 273, not 273.15
constexpr double FahrenheitOffset = 32;
constexpr double FahrenheitFactor = 1.8;
// The build fails if FahrenheitFactor's double differs in a single bit from this one.
static_assert(std::bit_cast<std::uint64_t>(FahrenheitFactor) == 0x3FFCCCCCCCCCCCCD);

// Computed on every use, as the quotients they are: 5 / 4 is exactly 1.25, 5 / 9 the double
// nearest to it.
double reaumurFactor()
{
    return 5.0 / 4.0;
}
double celsiusPerFahrenheit()
{
    return 5.0 / 9.0;
}

double input(const QString &text)
{
    return ReadNumber(text);
}

} // namespace

void CelsiusToFahrenheit(const QString &text, QString &result)
{
    result = NumberText(input(text) * FahrenheitFactor + FahrenheitOffset);
}

void CelsiusToKelvin(const QString &text, QString &result)
{
    result = NumberText(input(text) + KelvinOffset);
}

void CelsiusToReaumur(const QString &text, QString &result)
{
    result = NumberText(input(text) / reaumurFactor());
}

void FahrenheitToCelsius(const QString &text, QString &result)
{
    // Multiplies by 5/9 rather than dividing by 1.8: 212 gives 180 × 5/9, shown as "100".
    result = NumberText(celsiusPerFahrenheit() * (input(text) - FahrenheitOffset));
}

void FahrenheitToKelvin(const QString &text, QString &result)
{
    result = NumberText(celsiusPerFahrenheit() * (input(text) - FahrenheitOffset) + KelvinOffset);
}

void FahrenheitToReaumur(const QString &text, QString &result)
{
    result =
        NumberText(celsiusPerFahrenheit() * (input(text) - FahrenheitOffset) / reaumurFactor());
}

void KelvinToCelsius(const QString &text, QString &result)
{
    result = NumberText(input(text) - KelvinOffset);
}

void KelvinToFahrenheit(const QString &text, QString &result)
{
    // The same string serves as both text and result; each step reads its text before assigning,
    // so the Celsius text becomes the next input. For "300": "27", then 27 × 1.8 + 32 = "80,6".
    KelvinToCelsius(text, result);
    CelsiusToFahrenheit(result, result);
}

void KelvinToReaumur(const QString &text, QString &result)
{
    KelvinToCelsius(text, result);
    CelsiusToReaumur(result, result);
}

void ReaumurToCelsius(const QString &text, QString &result)
{
    result = NumberText(input(text) * reaumurFactor());
}

void ReaumurToFahrenheit(const QString &text, QString &result)
{
    ReaumurToCelsius(text, result);
    CelsiusToFahrenheit(result, result);
}

void ReaumurToKelvin(const QString &text, QString &result)
{
    ReaumurToCelsius(text, result);
    CelsiusToKelvin(result, result);
}

Route RouteBetween(Scale from, Scale to)
{
    // Rows are the scale converted from, columns the scale converted to.
    static constexpr Route table[ScaleCount][ScaleCount] = {
        {nullptr, CelsiusToFahrenheit, CelsiusToKelvin, CelsiusToReaumur},
        {FahrenheitToCelsius, nullptr, FahrenheitToKelvin, FahrenheitToReaumur},
        {KelvinToCelsius, KelvinToFahrenheit, nullptr, KelvinToReaumur},
        {ReaumurToCelsius, ReaumurToFahrenheit, ReaumurToKelvin, nullptr},
    };
    // Both scales must be among the ScaleCount rows and columns; equal scales give nullptr.
    return table[int(from)][int(to)];
}
