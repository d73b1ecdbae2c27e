/*
 * Escapes text for echoing on a terminal. It walks the text one UTF-8 sequence at a time: valid
 * printable sequences are kept, while tabs, newlines, carriage returns, other controls and invalid
 * bytes become escapes. ForStandardError applies this only when standard error is a terminal.
 */
#include "cli/TerminalText.h"

#include <unistd.h>

#include <cstddef>

#include "base/Utf8.h"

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
    else if (const unsigned char control = C1ControlAt(text, i)) {
      AppendHexEscape(out, c);
      AppendHexEscape(out, control);
    } else
      out.append(text, i, length);
    // Advancing by 1 on an invalid byte lets the rest of the text resynchronise instead of
    // stalling.
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string ForStandardError(const std::string& text)
{
  return isatty(STDERR_FILENO) ? EscapeControlCharacters(text) : text;
}
