// The model's state and view pointer are per thread: runs on two threads at once give each
// path its single-thread results, to the bit.

#include <array>
#include <latch>
#include <string>
#include <thread>

#include "ModelTestSupport.h"

namespace {

using TInputs = std::array<const char*, 6>;

struct TOutcome {
  THourValues Muf{}, Luf{};
  std::map<TResultField, std::string> Texts;
  double PathDistance = 0, AzimuthFromDest = 0, AzimuthFromSource = 0, HopCount = 0;

  bool operator==(const TOutcome&) const = default;
};

TOutcome RunOnce(const TInputs& in)
{
  TFakeMainView view(in[0], in[1], in[2], in[3], in[4], in[5]);
  const TMainViewScope scope(view);
  RunCalculation();
  return {view.Plots.at(0).first, view.Plots.at(0).second, view.Results, Model.PathDistance,
          Model.AzimuthFromDest,  Model.AzimuthFromSource,   Model.HopCount};
}

}  // namespace

TEST(RunCalculationThreads, TwoPathsAtOnceGiveTheirSingleThreadResults)
{
  // Different hop counts, so that the point tables and loops differ in length.
  const TInputs paths[2] = {{"-28", "-23", "47.5", "122.2", "75", "2"}, {"10", "20", "-10", "-160", "100", "6"}};
  const TOutcome expected[2] = {RunOnce(paths[0]), RunOnce(paths[1])};
  ASSERT_NE(expected[0].HopCount, expected[1].HopCount);
  const double mainDistance = Model.PathDistance;  // this thread's last run

  constexpr int Runs = 200;
  int mismatches[2] = {0, 0};
  bool mainUnsetOnThread[2] = {false, false};
  std::latch start(2);
  std::thread threads[2];
  for (int t = 0; t < 2; ++t) {
    threads[t] = std::thread([&, t] {
      mainUnsetOnThread[t] = Main == nullptr;
      start.arrive_and_wait();
      for (int i = 0; i < Runs; ++i)
        if (!(RunOnce(paths[t]) == expected[t]))
          ++mismatches[t];
    });
  }
  for (std::thread& thread : threads)
    thread.join();

  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(mismatches[t], 0) << "path " << t;
    EXPECT_TRUE(mainUnsetOnThread[t]) << "a new thread starts without a view";
  }
  EXPECT_EQ(Model.PathDistance, mainDistance) << "the threads' runs left this thread's state alone";
}
