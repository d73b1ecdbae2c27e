/*
 * Passes every run through to the console report unchanged and, alongside, keeps each benchmark's
 * times for a table of targets printed at the end. ReportRuns fills FTimes, keyed by function
 * name, and must have seen all runs before PrintSummary is called. Median prefers the raw
 * repetitions and falls back to the median aggregate when only aggregates arrive. A target either
 * compares CPU medians as a ratio to a baseline, or, with no baseline named, holds the wall-clock
 * median in milliseconds against an absolute limit.
 */
#include "BenchSummary.h"

#include <algorithm>
#include <cstdio>

void TSummaryReporter::ReportRuns(const std::vector<Run>& reports)
{
  // Runs that errored are then skipped, so they never create an entry in FTimes.
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred)
      continue;
    // Dividing by the unit's multiplier turns the adjusted time into seconds: 2.5 in kMillisecond
    // (multiplier 1e3) gives 0.0025.
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    // Keyed by function name, so the repetitions and the aggregates of one benchmark land in one
    // entry; aggregates other than the median are dropped.
    TTimes& times = FTimes[run.run_name.function_name];
    if (run.run_type == Run::RT_Iteration) {
      times.Wall.push_back(run.GetAdjustedRealTime() / unit);
      times.Cpu.push_back(run.GetAdjustedCPUTime() / unit);
    } else if (run.aggregate_name == "median") {
      times.MedianWall.push_back(run.GetAdjustedRealTime() / unit);
      times.MedianCpu.push_back(run.GetAdjustedCPUTime() / unit);
    }
  }
}

double TSummaryReporter::Median(const std::vector<double>& all, const std::vector<double>& median)
{
  // With no repetitions, the first median aggregate stands in; with neither, the result is 0.
  if (all.empty())
    return median.empty() ? 0 : median.front();
  std::vector<double> values = all;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // An odd count takes the middle value; an even count averages the two middle ones, so {1, 2, 3,
  // 4} gives 2.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void TSummaryReporter::PrintSummary(const std::vector<TRatioTarget>& targets) const
{
  bool header = false;
  for (const TRatioTarget& target : targets) {
    const auto measured = FTimes.find(target.Measured);
    const auto baseline = FTimes.find(target.Baseline);
    if (measured == FTimes.end() || (!target.Baseline.empty() && baseline == FTimes.end()))
      continue;
    if (!header) {
      // The header is printed once, and only when at least one target has both of its benchmarks.
      std::printf("\n%-26s %13s %13s %8s %8s\n", "median CPU times", "measured", "baseline", "ratio", "limit");
      header = true;
    }
    const TTimes& m = measured->second;
    if (target.Baseline.empty()) {
      // The absolute limit is strict (below), while the ratio limit below allows equality.
      const double ms = Median(m.Wall, m.MedianWall) * 1e3;
      std::printf("%-26s %10.3f ms %13s %8s %5.1f ms  %s (wall clock)\n", target.Name.c_str(), ms, "", "",
                  target.Limit, ms < target.Limit ? "met" : "MISSED");
    } else {
      const TTimes& b = baseline->second;
      const double cpu = Median(m.Cpu, m.MedianCpu);
      const double base = Median(b.Cpu, b.MedianCpu);
      // 30 us measured against 20 us gives 1.50, which meets a limit of 1.5.
      const double ratio = cpu / base;
      std::printf("%-26s %10.1f us %10.1f us %8.2f %8.1f  %s\n", target.Name.c_str(), cpu * 1e6, base * 1e6, ratio,
                  target.Limit, ratio <= target.Limit ? "met" : "MISSED");
    }
  }
  std::fflush(stdout);
}
