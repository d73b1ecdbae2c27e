// The maths memo (MathMemo.h): a run gives the same bits, faults and status flags with it as
// without it, and what one run remembered is gone when the next starts, on any thread.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "InputSource.h"
#include "ModelOutcome.h"
#include "ModelTestSupport.h"
#include "model/MathMemo.h"

namespace {

struct TMemoRun {
  TOutcome Outcome;
  int Flags = 0;
};

// The whole model on the inputs in start, as one run, with the memo on or off.
TMemoRun RunModel(const TModelState& start, double flux, bool memo)
{
  SetMathMemoEnabled(memo);
  ResetModel();
  std::feclearexcept(FE_ALL_EXCEPT);
  TMemoRun run;
  run.Outcome = SweepFrom(start, [flux] {
    Model.SunspotNumber = FluxToSunspotNumber(flux);
    ComputePath();
    ComputeSourceAzimuth();
    ComputeHours();
  });
  run.Flags = std::fetestexcept(FE_ALL_EXCEPT);
  SetMathMemoEnabled(true);
  return run;
}

std::uint64_t LibraryCallsOfRun(TMainView& view)
{
  const TMainViewScope scope(view);
  const std::uint64_t before = MathLibraryCalls();
  RunCalculation();
  return MathLibraryCalls() - before;
}

TEST(MathMemo, RunsGiveTheSameBitsFaultsAndFlagsWithItAsWithout)
{
  TInputSource source(5150);
  int ranThrough = 0, faulted = 0, overflowFlag = 0;
  for (int path = 0; path < 3000; ++path) {
    const double flux = source.NextPath();
    const TModelState start = Model;
    SCOPED_TRACE(testing::Message() << "path " << path << ": " << start.DestLat << ", " << start.DestLon
                                    << " to " << start.SourceLat << ", " << start.SourceLon << ", flux "
                                    << flux << ", month " << start.Month);
    const TMemoRun without = RunModel(start, flux, false);
    const TMemoRun with = RunModel(start, flux, true);
    ExpectSameOutcome(with.Outcome, without.Outcome);
    EXPECT_EQ(with.Flags, without.Flags);

    ranThrough += without.Outcome.Fault.empty();
    faulted += !without.Outcome.Fault.empty();
    overflowFlag += (without.Flags & FE_OVERFLOW) != 0;
  }
  // Clean runs, faults, and flags beyond the inexact result that every run raises.
  EXPECT_GT(ranThrough, 1000);
  EXPECT_GT(faulted, 100);
  EXPECT_GT(overflowFlag, 10);
}

TEST(MathMemo, TellsArgumentsApartByTheirBits)
{
  ResetModel();
  // Equal as numbers, but the sine keeps the sign of a zero.
  EXPECT_FALSE(std::signbit(Sin(0.0L)));
  EXPECT_TRUE(std::signbit(Sin(-0.0L)));
  EXPECT_FALSE(std::signbit(Sin(0.0L)));
  // Neighbours in the last bit of the 64-bit significand (made at run time, so that nothing
  // folds: the compiler's own expl may round differently).
  volatile long double seed = 0.7L;
  const long double x = seed;
  const long double next = std::nextafter(x, 1.0L);
  const long double first = Exp(x);
  EXPECT_EQ(Exp(next), expl(next));
  EXPECT_NE(Exp(next), first);
}

TEST(MathMemo, NothingOutlivesARunOnItsThreadOrReachesAnother)
{
  // Each run of the sample path makes as many library calls as the first: none found a result
  // of the run before it.
  TFakeMainView sample("-28", "-23", "47.5", "122.2", "75", "2");
  TFakeMainView other("10", "20", "-10", "-160", "100", "6");
  const std::uint64_t first = LibraryCallsOfRun(sample);
  EXPECT_EQ(LibraryCallsOfRun(sample), first);
  LibraryCallsOfRun(other);
  EXPECT_EQ(LibraryCallsOfRun(sample), first);

  // A thread starts with the memo on and its own, empty tables; its calls are not counted here.
  const std::uint64_t mainCalls = MathLibraryCalls();
  std::uint64_t onThread = 0;
  std::thread([&] { onThread = LibraryCallsOfRun(sample); }).join();
  EXPECT_EQ(onThread, first);
  EXPECT_EQ(MathLibraryCalls(), mainCalls);

  // Without the memo every call reaches the library.
  SetMathMemoEnabled(false);
  const std::uint64_t without = LibraryCallsOfRun(sample);
  SetMathMemoEnabled(true);
  EXPECT_GT(without, 2 * first);
}

}  // namespace
