#include "base/FormatSettings.h"

#include <optional>

TFormatSettings FormatSettings;

namespace {

// The one Latin-1 character a locale setting consists of, NUL for an empty setting, nothing
// when the setting is longer, beyond Latin-1 or not valid UTF-8.
std::optional<char> SingleLatin1Character(const std::string& setting)
{
  if (setting.empty())
    return '\0';
  const auto lead = static_cast<unsigned char>(setting[0]);
  if (setting.size() == 1)
    return lead < 0x80 ? std::optional<char>(setting[0]) : std::nullopt;
  // Two bytes: U+0080..U+00FF are encoded with lead byte 0xC2 or 0xC3.
  if (setting.size() == 2 && (lead == 0xC2 || lead == 0xC3)) {
    const auto trail = static_cast<unsigned char>(setting[1]);
    if ((trail & 0xC0) == 0x80)
      return static_cast<char>(((lead & 0x03) << 6) | (trail & 0x3F));
  }
  return std::nullopt;
}

}  // namespace

void ApplyLocaleSeparators(TFormatSettings& settings, const std::string& decimalSetting,
                           const std::string& thousandsSetting)
{
  const TFormatSettings defaults;
  settings.DecimalSeparator =
      SingleLatin1Character(decimalSetting).value_or(defaults.DecimalSeparator);
  settings.ThousandSeparator =
      SingleLatin1Character(thousandsSetting).value_or(defaults.ThousandSeparator);
}

std::string SeparatorText(char separator)
{
  const auto code = static_cast<unsigned char>(separator);
  if (code == 0)
    return {};
  if (code < 0x80)
    return std::string(1, separator);
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}
