#pragma once
// One --batch row: its fields become the window's six input texts (a locator its end's two),
// the Calculate command runs on them, and the results or the failure become one output line.

#include <cstdint>
#include <string>

#include "cli/BatchColumns.h"
#include "cli/CliOptions.h"
#include "cli/CsvReader.h"

// The first line of --format csv: id, the four results, muf_0..muf_24, luf_0..luf_24 (index k
// is UTC hour k+1, 24 repeats hour 1, as in the JSON arrays), error_column, error.
std::string BatchCsvHeader();

// One per thread: it points the thread's Main at a view of its own while a row runs.
class TBatchRowRunner {
public:
  TBatchRowRunner(const TBatchColumns& columns, TOutputFormat format);

  // Appends the row's line to out; true when the row succeeded. The number counts data rows
  // from 1. The number settings are FormatSettings, which nothing changes during a batch.
  bool Run(const TCsvRecord& record, std::uint64_t number, std::string& out);

private:
  const TBatchColumns& FColumns;
  TOutputFormat FFormat;
};
