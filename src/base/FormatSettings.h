#pragma once
// The process-wide number format settings: decimal and thousands separator, one 8-bit
// character each. A separator is a Latin-1 character (code 0 to 255) kept in a char; in texts,
// which are UTF-8, it stands as that character's UTF-8 encoding. NUL means "no separator".

#include <string>

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
};

// Read by every conversion unless a caller passes its own settings.
extern TFormatSettings FormatSettings;

// Sets both separators from the locale's settings (UTF-8 texts): a setting of exactly one
// Latin-1 character is taken, an empty one gives NUL, anything else (longer, beyond Latin-1,
// not UTF-8) gives the default "." or ",".
void ApplyLocaleSeparators(TFormatSettings& settings, const std::string& decimalSetting,
                           const std::string& thousandsSetting);

// The UTF-8 text of a separator character; empty for NUL.
std::string SeparatorText(char separator);
