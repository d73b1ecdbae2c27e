#pragma once
// Reading text as UTF-8 where it may not be: what goes to a terminal or into JSON must stay
// valid, so each byte that is not part of a valid character is told apart and escaped.

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
// Overlong forms, surrogates and code points past U+10FFFF are invalid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// U+0080 to U+009F, the C1 controls, which some terminals obey (U+009B starts a sequence):
// their second byte when text[i] starts one, else 0.
unsigned char C1ControlAt(std::string_view text, std::size_t i);

// "\xHH" for the byte, in lower case.
void AppendHexEscape(std::string& out, unsigned char byte);
