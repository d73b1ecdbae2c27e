#include "base/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>

#include "base/Exceptions.h"
#include "base/PowersOfTen.h"
#include "base/QuietFpuScope.h"

namespace {

constexpr std::uint64_t TenTo18 = 1000000000000000000ull;

bool IsBlank(char c)
{
  return c == ' ';  // only the space; a tab is an ordinary, invalid character
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Both conversions start alike: leading blanks, then one optional sign. True for "-".
bool SkipBlanksAndSign(const std::string& text, std::size_t& i)
{
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    return text[i++] == '-';
  return false;
}

// The real conversion proper; nothing when the text is not a number or leaves the extended
// range. Kept out of line (and out of interprocedural analysis) so that all its arithmetic
// runs inside the caller's floating-point scope.
SKYHOP_OUT_OF_LINE std::optional<long double> ParseReal(const std::string& text,
                                                    const std::string& decimalSeparator)
{
  const std::size_t length = text.size();
  std::size_t i = 0;
  const bool negative = SkipBlanksAndSign(text, i);

  long double accumulator = 0.0L;
  long long decimalExponent = 0;
  bool consumed = false;
  for (; i < length && IsDigit(text[i]); ++i) {
    accumulator = accumulator * 10.0L + (text[i] - '0');
    consumed = true;
  }
  if (!decimalSeparator.empty() && text.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
    i += decimalSeparator.size();
    consumed = true;
    for (; i < length && IsDigit(text[i]); ++i) {
      accumulator = accumulator * 10.0L + (text[i] - '0');
      --decimalExponent;
    }
  }
  if (!consumed)
    return std::nullopt;

  if (i < length && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    // Stops at 500 or more: anything that large over- or underflows anyway, and the digits
    // left over make the text invalid.
    int exponent = 0;
    for (; i < length && IsDigit(text[i]) && exponent < 500; ++i)
      exponent = exponent * 10 + (text[i] - '0');
    decimalExponent += exponentNegative ? -exponent : exponent;
  }

  while (i < length && IsBlank(text[i]))
    ++i;
  if (i != length)
    return std::nullopt;

  // Thousands of digits overflow the accumulator even when a negative exponent would
  // bring the value back into range.
  if (!std::isfinite(accumulator))
    return std::nullopt;
  const int power = static_cast<int>(std::clamp(decimalExponent, -5120LL, 5120LL));
  long double value = ScaleByPowerOfTen(accumulator, power);
  if (negative)
    value = -value;
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

// The 18 significant digits of a positive normal value and its decimal exponent E, so that
// the value is 0.d1d2...d18 * 10^E.
SKYHOP_OUT_OF_LINE std::string ExpandDigits(long double magnitude, int& exponent)
{
  int binaryExponent = 0;
  frexpl(magnitude, &binaryExponent);
  --binaryExponent;  // frexpl's mantissa is in [0.5, 1)
  // 0x4D10 / 2^16 is log10(2) from below; the shift floors negative products too.
  exponent = ((binaryExponent * 0x4D10) >> 16) + 1;

  // The estimate is never too high over the extended range, at most one too low.
  const long double scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
  std::uint64_t significand = static_cast<std::uint64_t>(rintl(scaled));
  if (significand >= TenTo18) {
    // One digit too many. Round the scaled value again rather than the integer, which would
    // round twice; at this size it is a multiple of 1/16, so the division cannot move a tie.
    significand = static_cast<std::uint64_t>(rintl(scaled / 10));
    ++exponent;
  }

  std::string digits(18, '0');
  for (int k = 17; k >= 0; --k) {
    digits[static_cast<std::size_t>(k)] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  }
  return digits;
}

// Rounds the digit string at the position the precision and decimals allow, half away from
// zero, and drops trailing zeros. An empty string afterwards means zero.
void RoundDigits(std::string& digits, int& exponent, int precision, int decimals)
{
  if (exponent + decimals < 0) {
    digits.clear();
    return;
  }
  const auto position = static_cast<std::size_t>(std::min(exponent + decimals, precision));
  if (position < digits.size()) {
    const bool up = digits[position] >= '5';
    digits.resize(position);
    if (up) {
      std::size_t k = position;
      while (k > 0 && digits[k - 1] == '9')
        digits[--k] = '0';
      if (k == 0) {
        digits = "1";
        ++exponent;
      } else {
        ++digits[k - 1];
      }
    }
  }
  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
}

std::string GeneralFormat(bool negative, const std::string& digits, int exponent, int decimals,
                          const TFormatSettings& settings)
{
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1)
    text += SeparatorText(settings.DecimalSeparator) + digits.substr(1);
  text += 'E';
  const int power = exponent - 1;
  if (power < 0)
    text += '-';
  std::string powerDigits = IntToText(power < 0 ? -power : power);
  const std::size_t minimumWidth = decimals <= 4 ? static_cast<std::size_t>(decimals) : 0;
  if (powerDigits.size() < minimumWidth)
    powerDigits.insert(0, minimumWidth - powerDigits.size(), '0');
  return text + powerDigits;
}

std::string FixedFormat(bool negative, const std::string& digits, int exponent, int decimals,
                        const TFormatSettings& settings)
{
  std::string text = negative ? "-" : "";
  if (exponent <= 0) {
    text += '0';
  } else {
    const std::string thousands = SeparatorText(settings.ThousandSeparator);
    for (int k = 0; k < exponent; ++k) {
      if (k > 0 && (exponent - k) % 3 == 0)
        text += thousands;
      const auto index = static_cast<std::size_t>(k);
      text += index < digits.size() ? digits[index] : '0';
    }
  }
  if (decimals > 0) {
    text += SeparatorText(settings.DecimalSeparator);
    std::string fraction(static_cast<std::size_t>(std::max(0, -exponent)), '0');
    const auto used = static_cast<std::size_t>(std::max(0, exponent));
    if (used < digits.size())
      fraction += digits.substr(used);
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    text += fraction;
  }
  return text;
}

}  // namespace

long double TextToReal(const std::string& text, const TFormatSettings& settings)
{
  std::optional<long double> value;
  {
    TQuietFpuScope scope;
    value = ParseReal(text, SeparatorText(settings.DecimalSeparator));
  }
  if (!value)
    throw EConvertError::InvalidFloat(text);
  return *value;
}

std::int32_t TextToInt32(const std::string& text)
{
  const std::size_t length = text.size();
  std::size_t i = 0;
  const bool negative = SkipBlanksAndSign(text, i);

  const auto remains = [&](std::size_t count) { return length - i >= count; };
  bool hexadecimal = false;
  if (remains(1) && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hexadecimal = true;
    i += 1;
  } else if (remains(2) && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexadecimal = true;
    i += 2;
  }
  if (i == length)
    throw EConvertError::InvalidInteger(text);

  std::uint32_t value = 0;
  for (; i < length; ++i) {
    const char c = text[i];
    unsigned digit = 0;
    if (IsDigit(c))
      digit = static_cast<unsigned>(c - '0');
    else if (hexadecimal && c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else if (hexadecimal && c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else
      throw EConvertError::InvalidInteger(text);
    if (value > (hexadecimal ? 0x0FFFFFFFu : 214748364u))
      throw EConvertError::InvalidInteger(text);
    value = value * (hexadecimal ? 16u : 10u) + digit;
  }

  if (!hexadecimal && value > (negative ? 2147483648u : 2147483647u))
    throw EConvertError::InvalidInteger(text);
  // A hexadecimal value is a two's-complement pattern: $FFFFFFFF is -1.
  if (negative)
    value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::string NumberToText(long double value, int precision, int decimals,
                         const TFormatSettings& settings)
{
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 2, 18);
  decimals = std::clamp(decimals, 0, 18);

  const long double magnitude = fabsl(value);
  std::string digits;
  int exponent = 0;
  // Zero and values below the normal range both show as zero.
  if (magnitude >= LDBL_MIN) {
    TQuietFpuScope scope;
    digits = ExpandDigits(magnitude, exponent);
  }
  RoundDigits(digits, exponent, precision, decimals);
  if (digits.empty())
    return FixedFormat(false, digits, 0, decimals, settings);
  const bool negative = value < 0;
  if (exponent > precision)
    return GeneralFormat(negative, digits, exponent, decimals, settings);
  return FixedFormat(negative, digits, exponent, decimals, settings);
}

std::string IntToText(std::int32_t value)
{
  // Through the unsigned magnitude so that -2147483648 needs no special case.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                      : static_cast<std::uint32_t>(value);
  char buffer[11];
  char* end = buffer + sizeof buffer;
  char* start = end;
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::string text(start, end);
  if (value < 0)
    text.insert(0, 1, '-');
  return text;
}
