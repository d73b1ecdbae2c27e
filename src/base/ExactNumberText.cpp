#include "base/ExactNumberText.h"

#include <charconv>
#include <cmath>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

bool ReadsBackAs(const std::string& text, double value, const TFormatSettings& settings)
{
  try {
    return static_cast<double>(TextToReal(text, settings)) == value;
  } catch (const ESkyhopError&) {
    return false;
  }
}

// "d.ddde-5" with the separator in place of the point; with no separator (or one the reader
// would take for part of a number) the digits go without a point: "dddde-8".
std::string WithSeparator(std::string text, const std::string& separator)
{
  const auto point = text.find('.');
  if (point == std::string::npos)
    return text;
  if (!separator.empty()) {
    text.replace(point, 1, separator);
    return text;
  }
  const auto e = text.find('e');
  const std::size_t end = e == std::string::npos ? text.size() : e;
  const int fractionDigits = static_cast<int>(end - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  return text.substr(0, point) + text.substr(point + 1, end - point - 1) + "e" +
         std::to_string(exponent - fractionDigits);
}

}  // namespace

std::optional<std::string> ExactNumberText(double value, const TFormatSettings& settings)
{
  if (!std::isfinite(value))
    return std::nullopt;
  const std::string separator = SeparatorText(settings.DecimalSeparator);
  // The field conversion is not always correctly rounded, so the shortest text that a correct
  // one would read back may miss by a unit in the last place: then more digits are tried.
  char buffer[64];
  for (int precision = 0; precision <= 21; ++precision) {
    const auto result = precision == 0 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                       : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                       std::chars_format::general, precision);
    const std::string plain(buffer, result.ptr);
    for (const std::string& text : {WithSeparator(plain, separator), WithSeparator(plain, "")})
      if (ReadsBackAs(text, value, settings))
        return text;
  }
  return std::nullopt;
}
