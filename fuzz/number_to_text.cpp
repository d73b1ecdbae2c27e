// NumberToText on any 80-bit pattern. Input: 10 bytes of the long double (x86-64 layout),
// precision, decimals, decimal and thousands separator (missing bytes are zero).
// Precision and decimals run a little past the ranges the function clamps to (2..18, 0..18).
//
// Besides not failing, a finite value written without grouping and with "." must read back
// through TextToReal within half a unit of the last digit the precision and decimals allow.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

void CheckReadsBack(long double value, int precision, int decimals)
{
  const TFormatSettings plain{'.', '\0'};
  const std::string text = NumberToText(value, precision, decimals, plain);
  const long double back = TextToReal(text, plain);
  precision = std::clamp(precision, 2, 18);
  decimals = std::clamp(decimals, 0, 18);
  const long double magnitude = fabsl(value);
  // Half a unit of the last digit either way, plus the 18-digit expansion and the parse.
  const long double unit = std::max(powl(10.0L, -decimals), magnitude * powl(10.0L, 1 - precision));
  const long double tolerance = 0.5L * unit * (1 + 1e-12L) + magnitude * 1e-17L;
  if (!(fabsl(back - value) <= tolerance))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  std::uint8_t bytes[14] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  long double value = 0;
  static_assert(sizeof(long double) >= 10);
  std::memcpy(&value, bytes, 10);
  const int precision = bytes[10] % 22 - 1;  // -1..20
  const int decimals = bytes[11] % 22 - 1;   // -1..20
  const TFormatSettings settings{static_cast<char>(bytes[12]), static_cast<char>(bytes[13])};

  try {
    const std::string text = NumberToText(value, precision, decimals, settings);
    // 18 digits, a sign, separators of two bytes each, "E-4951".
    if (text.empty() || text.size() > 80)
      __builtin_trap();
    if (std::isfinite(value))
      CheckReadsBack(value, precision, decimals);
  } catch (const ESkyhopError&) {
  }
  return 0;
}
