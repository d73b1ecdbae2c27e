#pragma once
// Writes one run's results as text for people, or as CSV or JSON for scripts.

#include <array>
#include <ostream>
#include <string>

#include "base/FormatSettings.h"
#include "cli/CliOptions.h"
#include "model/MainView.h"

struct TCliResults {
  // As the window shows them: distance, azimuth from destination, azimuth from source, hops.
  std::array<std::string, 4> Texts;
  double DistanceKm = 0;
  double AzimuthFromDest = 0;
  double AzimuthFromSource = 0;
  int Hops = 0;
  THourValues Muf{};
  THourValues Luf{};
};

void WriteReport(std::ostream& out, const TCliResults& results, TOutputFormat format,
                 const TFormatSettings& settings);

// Shortest text that reads back as the same double; "." as decimal point whatever the locale.
std::string RoundTripNumber(double value);
