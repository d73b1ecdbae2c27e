/*
 * Runs the rows of queued chunks on a pool of threads that share one mutex over the queue and its
 * counters. Push appends a chunk and wakes the workers. Each worker claims up to ClaimRows rows of
 * the first chunk with rows unclaimed, runs them unlocked into that chunk's Lines, and then counts
 * them done. TakeDone gives the writer the front chunk only once all its rows are done, which
 * keeps input order. The first exception a worker catches is kept and rethrown there.
 */
#include "cli/BatchWorkers.h"

#include <algorithm>
#include <system_error>

#include "cli/BatchRow.h"

namespace {

// Rows a worker takes at a time: few, so that the last rows of a chunk are shared out, and
// enough that the lock is not taken for every row.
constexpr std::size_t ClaimRows = 4;

}  // namespace

TBatchWorkers::TBatchWorkers(const TBatchColumns& columns, TBatchOutput output)
    : FColumns(columns), FOutput(std::move(output))
{
}

TBatchWorkers::~TBatchWorkers() { Stop(); }

bool TBatchWorkers::Start(unsigned count)
{
  for (unsigned i = 0; i < count; ++i) {
    try {
      FThreads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer threads than asked for still do the job
    }
  }
  // Start fails only when no thread at all could be created.
  return !FThreads.empty();
}

void TBatchWorkers::Push(std::unique_ptr<TBatchChunk> chunk)
{
  {
    const std::lock_guard lock(FLock);
    FChunks.push_back(std::move(chunk));
  }
  FWorkReady.notify_all();
}

std::size_t TBatchWorkers::InFlight()
{
  const std::lock_guard lock(FLock);
  return FChunks.size();
}

std::uint64_t TBatchWorkers::RowsDone()
{
  const std::lock_guard lock(FLock);
  return FRowsDone;
}

std::unique_ptr<TBatchChunk> TBatchWorkers::TakeDone(std::chrono::milliseconds wait)
{
  std::unique_lock lock(FLock);
  const auto ready = [this] {
    // The writer also wakes on an empty queue or a worker's failure, so it does not wait out the
    // full time.
    return FFailure || FChunks.empty() || FChunks.front()->Done == FChunks.front()->Rows.size();
  };
  // A timeout or an empty queue gives nullptr; a stored failure is rethrown even while chunks
  // remain.
  if (!FChunkDone.wait_for(lock, wait, ready) || FChunks.empty())
    return nullptr;
  if (FFailure)
    std::rethrow_exception(FFailure);
  std::unique_ptr<TBatchChunk> chunk = std::move(FChunks.front());
  FChunks.pop_front();
  return chunk;
}

void TBatchWorkers::Stop()
{
  {
    const std::lock_guard lock(FLock);
    FStopping = true;
  }
  FWorkReady.notify_all();
  for (std::thread& thread : FThreads)
    thread.join();
  FThreads.clear();
}

void TBatchWorkers::Work()
{
  TBatchRowRunner runner(FColumns, FOutput);
  std::unique_lock lock(FLock);
  for (;;) {
    if (FStopping)
      return;
    const auto open = std::find_if(FChunks.begin(), FChunks.end(),
                                   [](const auto& chunk) { return chunk->Claimed < chunk->Rows.size(); });
    if (open == FChunks.end()) {
      FWorkReady.wait(lock);
      continue;
    }
    // The deque keeps owning the chunk, and TakeDone removes it only once Done reaches its row
    // count, so it stays valid while its rows run unlocked.
    TBatchChunk& chunk = **open;
    const std::size_t begin = chunk.Claimed;
    const std::size_t end = std::min(begin + ClaimRows, chunk.Rows.size());
    chunk.Claimed = end;
    lock.unlock();
    std::size_t failed = 0;
    std::exception_ptr failure;
    try {
      // Each row writes only its own Lines slot, so workers sharing a chunk never touch the same
      // string.
      for (std::size_t i = begin; i < end; ++i)
        if (!runner.Run(chunk.Rows[i], chunk.FirstNumber + i, chunk.Lines[i]))
          ++failed;
    } catch (...) {
      failure = std::current_exception();  // out of memory, most likely: the run stops
    }
    lock.lock();
    if (failure && !FFailure)
      FFailure = failure;
    chunk.Done += end - begin;
    chunk.Failed += failed;
    FRowsDone += end - begin;
    // Rows that do not finish a chunk leave the writer asleep; a failure always wakes it.
    if (chunk.Done == chunk.Rows.size() || failure)
      FChunkDone.notify_all();
  }
}
