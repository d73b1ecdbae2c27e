#pragma once
// One --batch row: its fields become the window's six input texts (a locator its end's two),
// the Calculate command runs on them, and the results or the failure become one output line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchColumns.h"
#include "cli/CliOptions.h"
#include "cli/CsvReader.h"
#include "operating/BandOpenings.h"

// The first line of --format csv: id, the four results, muf_00..muf_23 and luf_00..luf_23 (UTC
// hours), with bands a column per band and hour (band_20m_00, ...), error_column, error.
std::string BatchCsvHeader(const std::optional<std::vector<TBand>>& bands);

// How each row's line is written.
struct TBatchOutput {
  TOutputFormat Format = TOutputFormat::Json;
  std::optional<std::vector<TBand>> Bands;  // with them, each row adds its band openings
  // CSV fields are escaped as messages to a terminal are (JSON escapes its own): an id must
  // not retitle the terminal or move its cursor.
  bool ToTerminal = false;
};

// One per thread: it points the thread's Main at a view of its own while a row runs.
class TBatchRowRunner {
public:
  TBatchRowRunner(const TBatchColumns& columns, const TBatchOutput& output);

  // Appends the row's line to out; true when the row succeeded. The number counts data rows
  // from 1. The number settings are FormatSettings, which nothing changes during a batch.
  bool Run(const TCsvRecord& record, std::uint64_t number, std::string& out);

private:
  const TBatchColumns& FColumns;
  const TBatchOutput& FOutput;
};
