#pragma once
// The year picture (YearChart.h) drawn off screen and encoded as PNG: part of skyhop-cli-png.so
// beside the chart's PNG (CliModules.h), loaded only by runs that ask for it.

#include <string>

#include "base/FormatSettings.h"
#include "cli/CliModules.h"
#include "cli/CliOptions.h"
#include "operating/YearTable.h"

inline constexpr const char* YearPngEntryName = "SkyhopCliYearPng";

// The picture's PNG bytes into png; on ChartFailed, the failure's message.
using TYearPngEntry = TChartPngStatus (*)(const TMonthHours& muf, const TYearCaptions& captions, TPictureSize size,
                                          const TFormatSettings& settings, std::string& png, std::string& failure);
