#pragma once
// The threads that compute --batch rows. Chunks of rows queue in input order; a worker takes a
// few rows at a time from the first chunk that has some left, so chunks finish about in the
// order they are written, and the writer takes each one off the front once it is done.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/BatchColumns.h"
#include "cli/BatchRow.h"
#include "cli/CliOptions.h"
#include "cli/CsvReader.h"

struct TBatchChunk {
  std::uint64_t FirstNumber = 0;  // of its first row
  std::vector<TCsvRecord> Rows;
  std::vector<std::string> Lines;  // one per row, filled in by the workers
  // Guarded by the workers' lock.
  std::size_t Claimed = 0;
  std::size_t Done = 0;
  std::size_t Failed = 0;
};

class TBatchWorkers {
public:
  TBatchWorkers(const TBatchColumns& columns, TBatchOutput output);
  ~TBatchWorkers();
  TBatchWorkers(const TBatchWorkers&) = delete;
  TBatchWorkers& operator=(const TBatchWorkers&) = delete;

  // Up to count threads; false when not one could be started.
  bool Start(unsigned count);
  void Push(std::unique_ptr<TBatchChunk> chunk);
  // Chunks pushed and not yet taken.
  std::size_t InFlight();
  std::uint64_t RowsDone();
  // The front chunk once it is done, waiting for it at most the given time; nullptr if it is
  // not done by then or none is in flight. Rethrows what a worker could not handle.
  std::unique_ptr<TBatchChunk> TakeDone(std::chrono::milliseconds wait);
  // Lets the workers finish the rows in their hands, and joins them.
  void Stop();

private:
  void Work();

  const TBatchColumns& FColumns;
  const TBatchOutput FOutput;
  std::mutex FLock;
  std::condition_variable FWorkReady;
  std::condition_variable FChunkDone;
  std::deque<std::unique_ptr<TBatchChunk>> FChunks;
  std::uint64_t FRowsDone = 0;
  std::exception_ptr FFailure;
  bool FStopping = false;
  std::vector<std::thread> FThreads;
};
