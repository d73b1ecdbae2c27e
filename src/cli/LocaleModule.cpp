// skyhop-cli-locale.so: the separators of any locale, read by QLocale (see CliModules.h).

#include <new>
#include <type_traits>

#include "cli/CliModules.h"
#include "platform/LocaleSettings.h"

extern "C" [[gnu::visibility("default")]] bool SkyhopCliLocaleSeparators(TFormatSettings& settings)
{
  try {
    ReadLocaleSeparators(settings);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

static_assert(std::is_same_v<decltype(&SkyhopCliLocaleSeparators), TLocaleEntry>);
