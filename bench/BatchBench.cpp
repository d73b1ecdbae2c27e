// --batch throughput in paths per second: the whole of RunBatch (reading, the workers, the JSON
// lines) on one thread and on every core, beside the bare model on the same paths. The target is
// at least 5,000 paths per second per core.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/Batch.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

namespace {

constexpr int PathCount = 2000;

struct TPath {
  std::string Texts[6];
};

// Random paths over the whole globe, all months, fluxes of a solar cycle; the same every run.
const std::vector<TPath>& Paths()
{
  static const std::vector<TPath> paths = [] {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lat(-80, 80), lon(-180, 180), flux(70, 250);
    std::uniform_int_distribution<int> month(1, 12);
    const auto text = [](double value) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.4f", value);
      return std::string(buffer);
    };
    std::vector<TPath> all(PathCount);
    for (TPath& p : all)
      p = {{text(lat(random)), text(lon(random)), text(lat(random)), text(lon(random)), text(flux(random)),
            std::to_string(month(random))}};
    return all;
  }();
  return paths;
}

std::string PathRows()
{
  std::string rows = "id,dest_lat,dest_lon,source_lat,source_lon,flux,month\n";
  for (std::size_t i = 0; i < Paths().size(); ++i) {
    rows += std::to_string(i);
    for (const std::string& text : Paths()[i].Texts)
      rows += "," + text;
    rows += "\n";
  }
  return rows;
}

class TNullBuffer : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class TPathView : public TMainView {
public:
  std::string InputText(TInputField field) const override { return Path->Texts[static_cast<int>(field)]; }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    benchmark::DoNotOptimize(muf.data());
    benchmark::DoNotOptimize(luf.data());
  }
  void SetResultText(TResultField, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }

  const TPath* Path = nullptr;
};

// The model alone, path after path on this thread: what a batch row cannot go below.
void BM_ModelOnBatchPaths(benchmark::State& state)
{
  TPathView view;
  const TMainViewScope scope(view);
  for (auto _ : state) {
    for (const TPath& path : Paths()) {
      view.Path = &path;
      RunCalculation();
    }
  }
  state.SetItemsProcessed(state.iterations() * PathCount);
}
BENCHMARK(BM_ModelOnBatchPaths)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// RunBatch with --jobs N; items per second is paths per second over the wall-clock time. On a
// busy machine the threads wait for cores, so paths per second of the process's CPU time (all
// threads) gives the per-core figure that the load does not stretch.
void BM_BatchPaths(benchmark::State& state)
{
  const std::string rows = PathRows();
  TCliOptions options;
  options.Batch = "-";
  options.Jobs = static_cast<unsigned>(state.range(0));
  TNullBuffer discard;
  std::ostream out(&discard);
  std::ostringstream err;
  double cpuSeconds = 0;
  for (auto _ : state) {
    std::istringstream in(rows);
    const double start = ProcessCpuSeconds();
    if (RunBatch(options, in, out, err) != 0)
      state.SkipWithError("a row failed");
    cpuSeconds += ProcessCpuSeconds() - start;
  }
  const double paths = static_cast<double>(state.iterations()) * PathCount;
  state.SetItemsProcessed(static_cast<std::int64_t>(paths));
  state.counters["paths/s/job"] =
      benchmark::Counter(paths / static_cast<double>(state.range(0)), benchmark::Counter::kIsRate);
  state.counters["paths/cpu_s"] = paths / cpuSeconds;
}
BENCHMARK(BM_BatchPaths)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(std::max(2u, std::thread::hardware_concurrency()))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
