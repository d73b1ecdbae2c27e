// TextToInt32 on any text, against a plain reference: blanks, a sign, then decimal digits, or
// hexadecimal ones after "$", "x" or "0x". A decimal text converts exactly when its value fits
// 32 bits; a hexadecimal one when it fits 32 bits unsigned, as a two's-complement pattern (and
// a sign negates that pattern). Every other text fails cleanly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

int DigitValue(char c, bool hexadecimal)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (hexadecimal && c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (hexadecimal && c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The value the text stands for, or nothing when it is not a number or does not fit.
std::optional<std::int32_t> Reference(const std::string& text)
{
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  bool hexadecimal = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hexadecimal = true;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexadecimal = true;
    i += 2;
  }
  if (i == text.size())
    return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], hexadecimal);
    if (digit < 0)
      return std::nullopt;
    value = value * (hexadecimal ? 16 : 10) + static_cast<unsigned>(digit);
    if (value > 0xFFFFFFFFu)
      return std::nullopt;
  }
  if (hexadecimal)
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? 0 - value : value));
  if (value > (negative ? 2147483648u : 2147483647u))
    return std::nullopt;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                            : static_cast<std::int64_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Reference(text);
  try {
    const std::int32_t value = TextToInt32(text);
    if (!expected || value != *expected)
      __builtin_trap();
    if (TextToInt32(IntToText(value)) != value)
      __builtin_trap();
  } catch (const ESkyhopError&) {
    if (expected)
      __builtin_trap();
  }
  return 0;
}
