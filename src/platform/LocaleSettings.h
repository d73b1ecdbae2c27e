#pragma once
// The user's number separators, from the locale that LC_ALL, LC_NUMERIC and LANG name (in that
// order of precedence). No system locale has to be generated for this.

#include <QLocale>
#include <initializer_list>

#include "base/FormatSettings.h"

// Reads the separators into the settings, keeping the defaults where the locale's do not fit.
void ReadLocaleSeparators(TFormatSettings& settings);

// The locale the first set variable names, as the C library picks a category's locale (say
// LC_ALL, LC_NUMERIC, LANG); C when none is set.
QLocale LocaleFromVariables(std::initializer_list<const char*> variables);
