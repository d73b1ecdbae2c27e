#pragma once
// Writes one run's results as text for people, or as CSV or JSON for scripts: what skyhop-cli
// prints, and what the window copies as its results.

#include <array>
#include <ostream>
#include <string>

#include "base/FormatSettings.h"
#include "model/MainView.h"
#include "operating/BandOpenings.h"
#include "operating/PathResults.h"

enum class TOutputFormat { Text, Csv, Json };

// The band table that --bands adds; the text report ends with the bands open at NowHour (UTC).
struct TBandReport {
  TBandOpenings Openings;
  int NowHour = 0;
};

// Every report lists UTC hours 00 to 23, the model's index h - 1 at hour h.
void WriteReport(std::ostream& out, const TPathResults& results, TOutputFormat format,
                 const TFormatSettings& settings, const TBandReport* bands = nullptr);

// One character a state in the text table: '#' open, '+' marginal, '.' closed.
char BandStateMark(TBandState state);

// A band's CSV column: "band_20m", "band_7.05mhz".
std::string BandColumnName(const TBand& band);

// Shortest text that reads back as the same double; "." as decimal point whatever the locale.
std::string RoundTripNumber(double value);

// The text as a JSON string, quotes included, always valid UTF-8: control characters (C0, DEL,
// C1) as \u escapes; each byte that is not part of a valid UTF-8 character as the text \xHH,
// and a backslash of the text that stands before "x", another backslash or such a byte as two
// backslashes, so that distinct texts stay distinct. Other text is kept as it is.
std::string JsonString(const std::string& text);

// The text report's lines for both ends (position and locator) and the solar flux.
void WritePathLines(std::ostream& out, const TPathResults& results, const TFormatSettings& settings);
// The JSON members, each after a comma, for the same: flux, sunspot_number, the ends'
// latitudes and longitudes and their locators.
std::string PathJsonMembers(const TPathResults& results);
