#pragma once
// skyhop-cli --batch: one path per CSV row, computed on all cores, written in input order.
//
//   rows (a file or standard input) -> TCsvReader -> chunks of rows, a few in flight at once
//   -> worker threads, each with its own model state and view (TBatchRowRunner)
//   -> each chunk's lines, written in input order once the chunk is done.
//
// Memory stays bounded whatever the input's length: only the chunks in flight are held.

#include <istream>
#include <ostream>

#include "cli/CliOptions.h"

class TBatchProgress;

// The exit status: 0 when every row succeeded, 1 when one failed or the input could not be
// read or the output written, 2 when a header lacks the columns needed. FormatSettings must be
// set already. With out on a terminal, CSV fields are escaped for it.
int RunBatch(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool outToTerminal = false, TBatchProgress* progress = nullptr);

// --batch as the command line runs it: the locale's separators, the rows of options.Batch (or
// standard input for "-"), the progress line when standard error is a terminal of its own.
int RunBatchCommand(const TCliOptions& options, std::ostream& out, std::ostream& err);
