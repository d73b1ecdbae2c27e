#pragma once
// The user's part in the default chart font (see chart/ChartFontObject.h), read from the locale
// and from Qt's default font. Needs a QGuiApplication for the font and the screen.

#include "chart/ChartFontObject.h"

// Japanese when the messages locale (LC_ALL, LC_MESSAGES, LANG) is; the framework's font is the
// application's default font, its height in pixels at the primary screen's vertical resolution.
void ReadChartFontLocale(TChartFontLocale& locale);
