// FormatFloat with any pattern and value. Input: 8 bytes of the double, decimal and thousands
// separator, then the pattern.
//
// Besides not failing: the text stays in proportion to the pattern, the empty pattern gives a
// text that reads back to the same double, and a plain pattern of digit placeholders, commas and
// one point gives the value rounded to its fraction placeholders.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Exceptions.h"
#include "base/NumberPattern.h"

namespace {

// The number of fraction placeholders of a pattern made of "0", "#", "," and at most one ".";
// -1 for any other pattern.
int PlainFractionPlaceholders(const std::string& pattern)
{
  int fraction = -1;
  bool placeholder = false;
  for (const char c : pattern) {
    if (c == '.' && fraction < 0) {
      fraction = 0;
    } else if (c == '0' || c == '#') {
      placeholder = true;
      if (fraction >= 0)
        ++fraction;
    } else if (c != ',') {
      return -1;
    }
  }
  return placeholder ? std::max(fraction, 0) : -1;
}

// Below 1e15 the digits a double holds all fit before the general format would take over.
void CheckPlainPattern(const std::string& pattern, double value)
{
  const int fraction = PlainFractionPlaceholders(pattern);
  if (fraction < 0 || fraction > 20 || !(std::fabs(value) < 1e15))
    return;
  std::string text = FormatFloat(pattern, value, TFormatSettings{'.', ','});
  std::erase(text, ',');
  char* end = nullptr;
  const double back = std::strtod(text.c_str(), &end);
  if (text.empty())  // "#" leaves zero unwritten
    return;
  // Half a unit of the last place, and the digits of the shortest text beyond it.
  const double tolerance = 0.5 * std::pow(10.0, -fraction) * (1 + 1e-9) + std::fabs(value) * 1e-15;
  if (*end != '\0' || !(std::fabs(back - value) <= tolerance))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 10)
    return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const TFormatSettings settings{static_cast<char>(data[8]), static_cast<char>(data[9])};
  const std::string pattern(reinterpret_cast<const char*>(data) + 10, size - 10);

  try {
    const std::string text = FormatFloat(pattern, value, settings);
    // Each pattern character writes at most a digit and a two-byte separator; the general
    // format and a long integer part add a bounded amount.
    if (text.size() > 3 * pattern.size() + 64)
      __builtin_trap();

    if (std::isfinite(value)) {
      CheckPlainPattern(pattern, value);
      const std::string shortest = FormatFloat("", value, TFormatSettings{'.', ','});
      char* end = nullptr;
      const double back = std::strtod(shortest.c_str(), &end);
      if (*end != '\0' || back != value)
        __builtin_trap();
    }
  } catch (const ESkyhopError&) {
  }
  return 0;
}
