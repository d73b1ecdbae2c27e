// skyhop-cli-locale.so: the separators of any locale, read by QLocale (see CliModules.h).

#include <type_traits>

#include "cli/CliModules.h"
#include "platform/LocaleSettings.h"

extern "C" [[gnu::visibility("default")]] void SkyhopCliLocaleSeparators(TFormatSettings& settings)
{
  ReadLocaleSeparators(settings);
}

static_assert(std::is_same_v<decltype(&SkyhopCliLocaleSeparators), TLocaleEntry>);
