#pragma once

// The four scales, always in this order: both option groups, the selection flags and the route
// table follow it.
enum class Scale { Celsius, Fahrenheit, Kelvin, Reaumur };
