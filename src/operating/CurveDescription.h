#pragma once
// The main chart's curves in words, for those who cannot see it: each curve's range over the UTC
// day and when it is highest, with numbers as the window shows them.

#include <string>

#include "base/FormatSettings.h"
#include "model/HourValues.h"

// "MUF from 9.2 to 18.4 MHz, highest at 19 UTC", for UTC hours 00 to 23. Values to one decimal;
// every hour that reads as the highest counts: "at 19 and 20 UTC", "from 22 to 02 UTC" for a
// longer run, "at 03 UTC and 4 other hours" when scattered; "LUF 2 MHz at every hour" when all
// read alike. An hour that is not a number is passed over.
std::string CurveWords(const std::string& name, const THourValues& values, const TFormatSettings& settings);

// Both curves, as the chart's description: "MUF ...; LUF ...".
std::string CurvesDescription(const THourValues& muf, const THourValues& luf, const TFormatSettings& settings);
