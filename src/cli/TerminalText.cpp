#include "cli/TerminalText.h"

#include <unistd.h>

#include <cstddef>

namespace {

void AppendHexEscape(std::string& out, unsigned char byte)
{
  static const char digits[] = "0123456789abcdef";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0xf];
}

// The length of the valid UTF-8 sequence at text[i], or 0. Overlong forms, surrogates and
// code points past U+10FFFF are invalid.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i)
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
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
    return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf)
      return 0;
  return length;
}

}  // namespace

std::string EscapeControlCharacters(const std::string& text)
{
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(text, i);
    if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f || length == 0)
      AppendHexEscape(out, c);
    else if (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
      // U+0080 to U+009F: C1 controls, which some terminals obey (U+009B starts a sequence).
      AppendHexEscape(out, c);
      AppendHexEscape(out, static_cast<unsigned char>(text[i + 1]));
    } else
      out.append(text, i, length);
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string ForStandardError(const std::string& text)
{
  return isatty(STDERR_FILENO) ? EscapeControlCharacters(text) : text;
}
