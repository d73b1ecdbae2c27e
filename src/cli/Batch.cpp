#include "cli/Batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "cli/BatchColumns.h"
#include "cli/BatchProgress.h"
#include "cli/BatchRow.h"
#include "cli/BatchWorkers.h"
#include "cli/CliLocale.h"
#include "cli/CsvReader.h"
#include "cli/DescriptorBuffer.h"
#include "cli/TerminalText.h"

namespace {

// Far beyond any real row; an unclosed quote then costs this much memory, not the whole file.
constexpr std::size_t MaxRowBytes = 1 << 20;
constexpr std::size_t ChunkRows = 256;
constexpr std::size_t ChunkBytes = 1 << 20;
// A chunk alone feeds 64 workers, as they take a few rows at a time.
constexpr std::size_t MaxChunksInFlight = 64;
constexpr std::chrono::milliseconds ProgressTick{250};

// The next rows, up to a chunk's worth; fewer when the input has no more at hand, so that rows
// piped in slowly are answered without waiting for a whole chunk.
std::unique_ptr<TBatchChunk> ReadChunk(TCsvReader& reader, std::optional<TCsvRecord>& pending,
                                       std::uint64_t firstNumber, bool& inputDone)
{
  auto chunk = std::make_unique<TBatchChunk>();
  chunk->FirstNumber = firstNumber;
  std::size_t bytes = 0;
  if (pending) {
    bytes += pending->Bytes;
    chunk->Rows.push_back(std::move(*pending));
    pending.reset();
  }
  while (chunk->Rows.size() < ChunkRows && bytes < ChunkBytes && (chunk->Rows.empty() || reader.Ready())) {
    TCsvRecord record;
    if (!reader.Next(record)) {
      inputDone = true;
      break;
    }
    bytes += record.Bytes;
    chunk->Rows.push_back(std::move(record));
  }
  chunk->Lines.resize(chunk->Rows.size());
  return chunk;
}

void Complain(std::ostream& err, const std::string& message)
{
  err << "skyhop-cli: " << ForStandardError(message) << '\n';
}

// A header or an input that cannot be used is a usage error.
int UsageFailure(std::ostream& err, const std::string& message)
{
  Complain(err, message);
  err << CliTryHelp;
  return 2;
}

// What ends the whole run rather than one row.
class EBatchFailure : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
};

// Flushed at once, so that a pipe's reader sees rows as they are done, and a full disk or a
// closed stream stops the run at the next chunk.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines)
{
  errno = 0;
  for (const std::string& line : lines)
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.flush();
  if (out)
    return;
  const int error = errno;
  throw EBatchFailure(std::string("cannot write to standard output") +
                      (error ? std::string(": ") + std::strerror(error) : ""));
}

unsigned JobCount(const TCliOptions& options)
{
  if (options.Jobs)
    return *options.Jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

// The rows after the header (or from the first line on), through the workers, to out.
int RunRows(const TCliOptions& options, const TBatchColumns& columns, TCsvReader& reader,
            std::optional<TCsvRecord> pending, std::ostream& out, bool outToTerminal, TBatchProgress* progress)
{
  const unsigned jobs = JobCount(options);
  TBatchOutput output;
  output.Format = options.Format.value_or(TOutputFormat::Json);
  if (options.Bands)
    output.Bands = ReportBands(options);
  output.ToTerminal = outToTerminal;
  TBatchWorkers workers(columns, output);
  if (!workers.Start(jobs))
    throw EBatchFailure("cannot start a thread to compute on");
  // Enough to keep every worker busy while the front chunk is written, and no more.
  const std::size_t maxInFlight = std::min<std::size_t>(2 * std::size_t{jobs} + 2, MaxChunksInFlight);
  if (options.Format == TOutputFormat::Csv)
    WriteLines(out, {BatchCsvHeader(output.Bands)});
  std::uint64_t nextNumber = 1;
  std::uint64_t failedRows = 0;
  bool inputDone = false;
  for (;;) {
    while (!inputDone && workers.InFlight() < maxInFlight) {
      std::unique_ptr<TBatchChunk> chunk = ReadChunk(reader, pending, nextNumber, inputDone);
      if (chunk->Rows.empty())
        break;
      nextNumber += chunk->Rows.size();
      workers.Push(std::move(chunk));
      if (!reader.Ready())
        break;  // write what is done before waiting for more input
    }
    const std::unique_ptr<TBatchChunk> done = workers.TakeDone(ProgressTick);
    if (progress)
      progress->Update(workers.RowsDone());
    if (!done) {
      if (inputDone && workers.InFlight() == 0)
        break;
      continue;
    }
    failedRows += done->Failed;
    WriteLines(out, done->Lines);
  }
  return failedRows == 0 ? 0 : 1;
}

}  // namespace

int RunBatch(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool outToTerminal, TBatchProgress* progress)
{
  try {
    TCsvReader reader(in, MaxRowBytes);
    std::optional<TCsvRecord> first(std::in_place);
    if (!reader.Next(*first))
      first.reset();
    TBatchColumns columns;
    if (first && TBatchColumns::IsHeader(first->Fields, first->Error.empty())) {
      std::string error;
      std::optional<TBatchColumns> named;
      if (first->Error.empty())
        named = TBatchColumns::FromHeader(first->Fields, error);
      else
        error = "the header line: " + first->Error;
      if (!named)
        return UsageFailure(err, error);
      columns = *named;
      first.reset();
      if (progress)
        progress->SetHeaderLine(true);
    }
    const int status = RunRows(options, columns, reader, std::move(first), out, outToTerminal, progress);
    if (progress)
      progress->Finish();
    return status;
  } catch (const ESkyhopError& failure) {
    // Reading the input, writing the output or starting the threads.
    if (progress)
      progress->Finish();
    Complain(err, failure.Message());
    return 1;
  } catch (...) {
    if (progress)
      progress->Finish();  // the caller's message goes on a line of its own
    throw;
  }
}

int RunBatchCommand(const TCliOptions& options, std::ostream& out, std::ostream& err)
{
  std::string failure;
  if (!ReadCliLocaleSeparators(FormatSettings, failure)) {
    Complain(err, failure);
    return 1;
  }
  const std::string& path = options.Batch.value_or("-");
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : "'" + path + "'";
  const int descriptor = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    const int error = descriptor < 0 || !S_ISDIR(status.st_mode) ? errno : EISDIR;
    if (descriptor >= 0 && !standardInput)
      close(descriptor);
    return UsageFailure(err, "cannot read " + name + ": " + std::strerror(error));
  }
  TDescriptorBuffer buffer(descriptor, name);
  std::istream in(&buffer);
  // With standard output on the terminal too, the rows themselves show the progress.
  TBatchProgress progress(err, isatty(STDERR_FILENO) && !isatty(STDOUT_FILENO));
  if (S_ISREG(status.st_mode))
    progress.CountRowsOf(standardInput ? "/proc/self/fd/0" : path);
  const int result = RunBatch(options, in, out, err, isatty(STDOUT_FILENO), &progress);
  if (!standardInput)
    close(descriptor);
  return result;
}
