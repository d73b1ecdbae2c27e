#pragma once
// The user's number separators, from the locale that LC_ALL, LC_NUMERIC and LANG name (in that
// order of precedence). No system locale has to be generated for this.

#include "base/FormatSettings.h"

// Reads the separators into the settings, keeping the defaults where the locale's do not fit.
void ReadLocaleSeparators(TFormatSettings& settings);
