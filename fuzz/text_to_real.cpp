// TextToReal on any text. Input: the decimal separator byte, then the text.
//
// Every text gives a finite value or EConvertError. A value is also checked against strtold on
// the same number written in C syntax: up to 19 digits accumulate exactly and the scaling
// rounds at most four times, and each further digit may add one rounding of its own. A decimal
// exponent of -5120 or below (counting the fraction digits) gives 0, as documented.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text in C syntax ("1.5e-3"), or nothing when its digits cannot be told apart from the
// separator (a digit, sign, "e" or blank as separator). Counts the significand's digits and
// works out the decimal exponent that applies to them as a whole number.
std::optional<std::string> CSyntax(const std::string& text, const std::string& separator,
                                   long& significandDigits, long& decimalExponent)
{
  if (separator.size() == 1 && (IsDigit(separator[0]) || separator[0] == '+' ||
                                separator[0] == '-' || separator[0] == 'e' ||
                                separator[0] == 'E' || separator[0] == ' '))
    return std::nullopt;
  std::string c;
  bool digits = false;
  bool point = false;
  bool exponent = false;
  long fractionDigits = 0;
  significandDigits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!exponent && !separator.empty() && text.compare(i, separator.size(), separator) == 0) {
      c += '.';
      point = true;
      i += separator.size() - 1;
    } else if (text[i] != ' ') {
      digits = digits || IsDigit(text[i]);
      exponent = exponent || text[i] == 'e' || text[i] == 'E';
      significandDigits += !exponent && IsDigit(text[i]);
      fractionDigits += !exponent && point && IsDigit(text[i]);
      c += text[i];
    }
  }
  // Accepted text: the exponent is short enough for strtol.
  const std::size_t e = c.find_first_of("eE");
  decimalExponent = (e == std::string::npos ? 0 : std::strtol(c.c_str() + e + 1, nullptr, 10)) -
                    fractionDigits;
  if (!digits)
    return "0";
  // "1e" and "2e-" are whole numbers here; "." before the exponent needs a digit for strtold.
  if (!c.empty() && (c.back() == 'e' || c.back() == 'E' || c.back() == '+' || c.back() == '-'))
    c += '0';
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
    return 0;
  const TFormatSettings settings{static_cast<char>(data[0]), ','};
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  long double value = 0;
  try {
    value = TextToReal(text, settings);
  } catch (const ESkyhopError&) {
    return 0;
  }
  if (!std::isfinite(value))
    __builtin_trap();

  long significandDigits = 0;
  long decimalExponent = 0;
  const std::optional<std::string> c = CSyntax(text, SeparatorText(settings.DecimalSeparator),
                                               significandDigits, decimalExponent);
  if (!c)
    return 0;
  // Documented: a decimal exponent of -5120 or below gives 0 whatever the digits.
  if (decimalExponent <= -5120) {
    if (value != 0)
      __builtin_trap();
    return 0;
  }
  char* end = nullptr;
  const long double expected = std::strtold(c->c_str(), &end);
  // Subnormal and overflowing results are left to the range checks above.
  if (*end != '\0' || !std::isnormal(expected))
    return 0;
  const long double roundings = 4 + std::max(0L, significandDigits - 19);
  if (!(fabsl(value - expected) <= fabsl(expected) * roundings * 0x1p-63L))
    __builtin_trap();
  return 0;
}
