/*
 * Checks and escapes UTF-8 one position at a time: Utf8SequenceLength checks the lead byte and
 * then its continuation bytes, C1ControlAt picks out the two-byte C1 controls, and AppendHexEscape
 * writes one byte as an escape. None of them keeps state.
 */
#include "base/Utf8.h"

#include <string>

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xbf;
  if (lead < 0x80)
    return 1;
  if (lead >= 0xc2 && lead <= 0xdf)
    length = 2;
  else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    // The second byte's range narrows so that only the shortest form passes. After E0 it is
    // A0..BF, which rules out overlong forms. After ED it is 80..9F, which rules out surrogates.
    // After F0 it is 90..BF and after F4 it is 80..8F, which keeps code points in
    // U+10000..U+10FFFF.
    if (lead == 0xe0)
      low = 0xa0;
    else if (lead == 0xed)
      high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0)
      low = 0x90;
    else if (lead == 0xf4)
      high = 0x8f;
  } else
    return 0;
  // The size is checked before any byte is read, so "\xe2\x82" at the end of the text gives 0 and
  // reads nothing past it.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
    return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf)
      return 0;
  return length;
}

unsigned char C1ControlAt(std::string_view text, std::size_t i)
{
  // A lone C2 as the last byte is not a control.
  if (i + 1 >= text.size() || static_cast<unsigned char>(text[i]) != 0xc2)
    return 0;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  return second >= 0x80 && second < 0xa0 ? second : 0;
}

void AppendHexEscape(std::string& out, unsigned char byte)
{
  static const char digits[] = "0123456789abcdef";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0xf];
}
