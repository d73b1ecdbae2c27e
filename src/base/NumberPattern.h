#pragma once
// Number pictures such as "#,##0.###", "0.00E+00" or "##0.## %", the way the chart writes axis
// labels and legend values.
//
//   0        a digit, always written
//   #        a digit, written only when significant
//   .        the decimal separator; written only when fraction digits follow
//   ,        before the point: group the integer digits by three
//   %        written as is (the value is not scaled)
//   E+0 E-0  scientific notation (also e+, e-), after at least one digit; up to four 0 for
//            the exponent digits. E+ always writes the exponent's sign, E- only a "-"
//   '..' ".." literal text; anything else is literal too
//
// Up to three sections "positive;negative;zero". The negative section writes the magnitude
// (no "-"); the zero section applies when the value rounds to zero under the first section;
// an empty section stands for the first one. Commas and a second point are never written;
// after the exponent, digits, points and commas are plain text.

#include <string>

#include "base/FormatSettings.h"

// Formats value by a picture pattern such as "#,##0.###" or "##0.## %", with the separators of
// settings. An empty pattern (or section) gives the shortest text that reads back to the same
// double ("2.5", "1E20"). NaN and infinities give "NAN", "INF", "-INF"; a magnitude of 1e18 or
// more under a fixed-point section gives the same shortest text. Cannot fail.
std::string FormatFloat(const std::string& pattern, double value,
                        const TFormatSettings& settings = FormatSettings);
