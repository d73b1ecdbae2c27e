#pragma once
// How the command line shows a path's ends and numbers to people.

#include <string>

#include "base/FormatSettings.h"

struct TPathResults;

// The value to at most decimals places, trailing zeros dropped, grouped and with the settings'
// separators ("16,300", "12.5"); "." stands in for a decimal separator that is empty.
std::string ShortNumberText(double value, int decimals, const TFormatSettings& settings);

// "00" to "23": how reports and pictures name UTC hour h.
std::string UtcHourText(int hour);

// "47.5 N 122.2 W": degrees to at most four places; the longitude is west positive as given
// to the model, so a negative one is east.
std::string PositionText(double latitude, double longitudeWest, const TFormatSettings& settings);

// The end's Maidenhead locator, or its position where it has none (beyond a pole).
std::string EndName(double latitude, double longitudeWest, const TFormatSettings& settings);

// "January" to "December" for 1 to 12; empty for any other number.
const char* MonthName(int month);

// The path in a line for a picture's caption: "IO91wm to PM95vq, June, solar flux 150" (the
// source first, each end by its locator, or its position beyond a pole).
std::string PathCaption(const TPathResults& path, const TFormatSettings& settings);
