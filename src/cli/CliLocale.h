#pragma once
// The user's number separators without Qt where that can be done exactly: the locales that read
// as C or as English in the US or the UK give "." and ",". Any other name is read by QLocale
// in the locale module, as the window reads it.

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "base/FormatSettings.h"

// The first of the variables that is set and not empty; none when none is. Inline: the picture
// module reads the messages category with it.
inline std::optional<std::string> LocaleNameOf(std::initializer_list<const char*> variables)
{
  for (const char* variable : variables)
    if (const char* value = std::getenv(variable); value && *value)
      return std::string(value);
  return std::nullopt;
}

// The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty; none when none is.
std::optional<std::string> NumericLocaleName();

// The separators of a name that is read here: "C", "POSIX", "en_US" or "en_GB", with any
// ".codeset" or "@modifier" after it. False for any other name.
bool KnownLocaleSeparators(const std::optional<std::string>& name, TFormatSettings& settings);

// Reads the separators into the settings; false, with failure set, when the locale module
// they need cannot be loaded. Throws std::bad_alloc when the module had no memory for them.
bool ReadCliLocaleSeparators(TFormatSettings& settings, std::string& failure);
