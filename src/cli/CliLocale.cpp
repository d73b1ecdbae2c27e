/*
 * Works out the number separators for the command line. Names it knows get "." and "," with no
 * module loaded. Any other name loads the locale module's entry point, which fills the settings
 * itself.
 */
#include "cli/CliLocale.h"

#include <new>

#include "cli/CliModules.h"

std::optional<std::string> NumericLocaleName() { return LocaleNameOf({"LC_ALL", "LC_NUMERIC", "LANG"}); }

bool KnownLocaleSeparators(const std::optional<std::string>& name, TFormatSettings& settings)
{
  // With no locale variable set, the C locale applies.
  bool known = !name;  // no name: QLocale's C locale
  if (name) {
    // The codeset and modifier are cut off before the comparison, e.g. "en_GB.UTF-8@euro" becomes
    // "en_GB".
    const std::string base = name->substr(0, name->find_first_of(".@"));
    known = base == "C" || base == "POSIX" || base == "en_US" || base == "en_GB";
  }
  if (known)
    ApplyLocaleSeparators(settings, ".", ",");
  return known;
}

bool ReadCliLocaleSeparators(TFormatSettings& settings, std::string& failure)
{
  if (KnownLocaleSeparators(NumericLocaleName(), settings))
    return true;
  const auto entry = LoadModuleEntryAs<TLocaleEntry>(LocaleModuleFile, LocaleEntryName, failure);
  if (!entry)
    return false;
  // The module reports running out of memory as false, and the exception is thrown here, on the
  // program's own side.
  if (!entry(settings))
    throw std::bad_alloc();
  return true;
}
