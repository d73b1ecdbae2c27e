#pragma once
// The year table as a report: text for people, CSV or JSON for scripts.

#include <ostream>

#include "base/FormatSettings.h"
#include "cli/CliOptions.h"
#include "operating/PathResults.h"
#include "operating/YearTable.h"

// The table with the path it belongs to: the text for people (a block of MUF, then one of LUF),
// CSV (a row per month: month, 24 MUF, 24 LUF) or JSON (arrays of months of hours).
void WriteYearReport(std::ostream& out, const TPathResults& path, const TYearTable& table, TOutputFormat format,
                     const TFormatSettings& settings);
