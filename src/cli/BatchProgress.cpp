/*
 * Draws the progress line on standard error as a carriage return, the text and an
 * erase-to-end-of-line sequence, so each update overwrites the last and Finish clears it.
 * CountRowsOf may start one thread that reads the whole file to count its records. It publishes
 * the total through the atomic FTotal while the batch calls Update with the rows done.
 */
#include "cli/BatchProgress.h"

#include <fstream>

#include "cli/CsvReader.h"

TBatchProgress::TBatchProgress(std::ostream& err, bool show) : FErr(err), FShow(show) {}

TBatchProgress::~TBatchProgress()
{
  // Tells the counter to stop at its next record and waits for it, since the thread reads this
  // object's members.
  FStopCounting = true;
  if (FCounter.joinable())
    FCounter.join();
}

void TBatchProgress::CountRowsOf(const std::string& path)
{
  // At most one counter starts, and none when nothing is shown.
  if (!FShow || FCounter.joinable())
    return;
  try {
    FCounter = std::thread([this, path] {
      try {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open())
          return;
        TCsvReader reader(in, 0);  // counts records, keeps no text
        TCsvRecord record;
        std::int64_t count = 0;
        while (!FStopCounting && reader.Next(record))
          ++count;
        if (!FStopCounting)
          FTotal = count;
      } catch (...) {
        // No total, then; the batch itself reports what went wrong with the file.
      }
    });
  } catch (const std::system_error&) {
    // No thread to spare: the line goes without a total.
  }
}

void TBatchProgress::Update(std::uint64_t rowsDone)
{
  using namespace std::chrono;
  if (!FShow)
    return;
  const auto now = steady_clock::now();
  // Nothing is shown in the first second; after that, lines are at least 250 ms apart.
  if (now - FStart < seconds(1) || (FShown && now - FLastShown < milliseconds(250)))
    return;
  FLastShown = now;
  FShown = true;
  const double seconds = duration<double>(now - FStart).count();
  std::string line = "\rskyhop-cli: " + std::to_string(rowsDone);
  if (const std::int64_t total = FTotal; total >= 0)
    line += " / " + std::to_string(total - (FHeader && total > 0 ? 1 : 0));
  line += " rows, " + std::to_string(static_cast<std::uint64_t>(static_cast<double>(rowsDone) / seconds)) +
          " rows/s\x1b[K";
  FErr << line << std::flush;
}

void TBatchProgress::Finish()
{
  if (FShown)
    FErr << "\r\x1b[K" << std::flush;
  FShown = false;
}
