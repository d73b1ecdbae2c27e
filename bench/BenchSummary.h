#pragma once
// The console report, and at its end each benchmark's median time as a ratio to its baseline
// from the same run: on a busy machine the ratios hold where the times do not.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct TRatioTarget {
  std::string Name;      // what the ratio measures
  std::string Measured;  // benchmark function names
  std::string Baseline;  // empty: an absolute limit on the wall-clock time, in milliseconds
  double Limit;
};

class TSummaryReporter : public benchmark::ConsoleReporter {
public:
  explicit TSummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& reports) override;

  // Ratios compare CPU times: other processes on the machine stretch the wall-clock times of
  // both sides, but not by the same amount. Targets whose benchmarks did not run (filtered out,
  // or failed) are left out.
  void PrintSummary(const std::vector<TRatioTarget>& targets) const;

private:
  struct TTimes {
    // Seconds per iteration, one entry per repetition; or the median aggregate alone, when only
    // aggregates are reported.
    std::vector<double> Wall, Cpu;
    std::vector<double> MedianWall, MedianCpu;
  };
  static double Median(const std::vector<double>& all, const std::vector<double>& median);

  std::map<std::string, TTimes> FTimes;
};
