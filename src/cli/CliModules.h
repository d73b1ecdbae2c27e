#pragma once
// skyhop-cli links no Qt library and no font library: a run that writes no PNG and whose locale
// CliLocale knows loads none. The rest is in two shared modules, loaded only by the runs that
// use them:
//   skyhop-cli-png.so     the pictures as PNG files (fontconfig, FreeType, HarfBuzz, libpng; no Qt);
//   skyhop-cli-locale.so  the separators of any other locale (Qt Core's locale data).
// Both sides are built together, by the same compiler and C++ library, so the entry points take
// C++ types. No exception crosses from a module into the program: the program has its own copy of
// the C++ runtime (linked statically), which cannot unwind what the modules' shared one throws.

#include <string>

#include "base/FormatSettings.h"
#include "cli/CliOptions.h"
#include "model/MainView.h"

inline constexpr const char* ChartPngModuleFile = "skyhop-cli-png.so";
inline constexpr const char* ChartPngEntryName = "SkyhopCliChartPng";
inline constexpr const char* LocaleModuleFile = "skyhop-cli-locale.so";
inline constexpr const char* LocaleEntryName = "SkyhopCliLocaleSeparators";

enum class TChartPngStatus { Written, NoMemoryForPicture, ChartFailed, OutOfMemory };

// The chart of the run as PNG bytes into png; on ChartFailed, the failure's message. The
// settings are the program's: the module's own copy of FormatSettings would be the default.
// The title is drawn above the chart unless it is empty.
using TChartPngEntry = TChartPngStatus (*)(const THourValues& muf, const THourValues& luf, const std::string& title,
                                           TPictureSize size, const TFormatSettings& settings, std::string& png,
                                           std::string& failure);

// Reads LC_ALL, LC_NUMERIC and LANG as the window does (platform/LocaleSettings); false when
// there was no memory for it.
using TLocaleEntry = bool (*)(TFormatSettings& settings);

// Looks for the module in the installed module folder, then beside the program (the build
// tree), both found from /proc/self/exe. The entry point, or nullptr with failure naming the
// file and the reason. A loaded module stays loaded: neither Qt nor fontconfig is made to be unloaded.
void* LoadModuleEntry(const char* fileName, const char* entryName, std::string& failure);

template <class TEntry>
TEntry LoadModuleEntryAs(const char* fileName, const char* entryName, std::string& failure)
{
  return reinterpret_cast<TEntry>(LoadModuleEntry(fileName, entryName, failure));
}
