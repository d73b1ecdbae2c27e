#pragma once
// Conversions between the texts of the edit fields and numbers. The real conversions follow the
// decimal and thousands separators of the given settings; the integer ones do not.

#include <cstdint>
#include <string>

#include "base/FormatSettings.h"

// Text to an extended value; EConvertError "'%s' is not a valid floating point value".
long double TextToReal(const std::string& text, const TFormatSettings& settings = FormatSettings);

// Text to a 32-bit integer (decimal, or hexadecimal after "$", "x" or "0x");
// EConvertError "'%s' is not a valid integer value".
std::int32_t TextToInt32(const std::string& text);

// The grouped number format with the given precision and decimals; cannot fail.
std::string NumberToText(long double value, int precision, int decimals,
                         const TFormatSettings& settings = FormatSettings);

// Decimal digits with a leading "-" for negative values; cannot fail.
std::string IntToText(std::int32_t value);
