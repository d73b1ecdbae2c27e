#pragma once
// The progress line of a long --batch run on a terminal: rows done, of how many when the input
// is a file that can be counted, and the rate. It overwrites itself and is cleared at the end.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

class TBatchProgress {
public:
  // Shows nothing unless show is set (standard error is a terminal).
  TBatchProgress(std::ostream& err, bool show);
  ~TBatchProgress();
  TBatchProgress(const TBatchProgress&) = delete;
  TBatchProgress& operator=(const TBatchProgress&) = delete;

  bool Shows() const { return FShow; }
  // Counts the file's rows on a thread of its own, while the batch runs, for the total.
  void CountRowsOf(const std::string& path);
  // The first line was a header, which the count takes for a row.
  void SetHeaderLine(bool header) { FHeader = header; }
  // Shows the line once the run has taken a second, then at most four times a second.
  void Update(std::uint64_t rowsDone);
  void Finish();

private:
  std::ostream& FErr;
  bool FShow;
  bool FHeader = false;
  bool FShown = false;
  std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point FLastShown{};
  std::atomic<std::int64_t> FTotal{-1};  // records in the file; -1 while unknown
  std::atomic<bool> FStopCounting{false};
  std::thread FCounter;
};
