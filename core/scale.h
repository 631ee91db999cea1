#pragma once

// The four scales, always in this order: both option groups and the route table follow it.
enum class Scale { Celsius, Fahrenheit, Kelvin, Reaumur };
inline constexpr int ScaleCount = 4;
