#pragma once
// The band openings picture (BandChart.h) drawn off screen and encoded as PNG: part of
// skyhop-cli-png.so beside the chart's and the year's PNG (CliModules.h), loaded only by runs
// that ask for it.

#include <string>
#include <vector>

#include "base/FormatSettings.h"
#include "cli/CliModules.h"
#include "cli/CliOptions.h"
#include "operating/BandOpenings.h"

inline constexpr const char* BandPngEntryName = "SkyhopCliBandPng";

// The picture's PNG bytes into png; on ChartFailed, the failure's message.
using TBandPngEntry = TChartPngStatus (*)(const TBandOpenings& openings, const std::vector<std::string>& titles,
                                          TPictureSize size, const TFormatSettings& settings, std::string& png,
                                          std::string& failure);
