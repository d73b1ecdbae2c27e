#pragma once
// Writes one run's results as text for people, or as CSV or JSON for scripts.

#include <array>
#include <ostream>
#include <string>

#include "base/FormatSettings.h"
#include "cli/CliOptions.h"
#include "model/MainView.h"
#include "operating/PathResults.h"

void WriteReport(std::ostream& out, const TPathResults& results, TOutputFormat format,
                 const TFormatSettings& settings);

// Shortest text that reads back as the same double; "." as decimal point whatever the locale.
std::string RoundTripNumber(double value);

// The text as a JSON string, quotes included; control characters as \u escapes.
std::string JsonString(const std::string& text);

// The text report's lines for both ends (position and locator) and the solar flux.
void WritePathLines(std::ostream& out, const TPathResults& results, const TFormatSettings& settings);
// The JSON members, each after a comma, for the same: flux, sunspot_number, the ends'
// latitudes and longitudes and their locators.
std::string PathJsonMembers(const TPathResults& results);
