#pragma once
// The model's per-hour arrays, and how every output reads them.

#include <array>

constexpr int HourPoints = 25;  // index k = UTC hour k+1, index 24 repeats index 0
using THourValues = std::array<double, HourPoints>;

// What every chart, picture and report shows for UTC hour h, 0 to 24: index h - 1, so 0 and 24
// both show the hour-24 value (00 UTC) and the day stays closed.
inline double AtUtcHour(const THourValues& values, int hour) { return values[static_cast<unsigned>(hour + 23) % 24]; }
