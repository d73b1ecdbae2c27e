// One Calculate command's model work, from the sample input texts to the two arrays and the four
// texts, beside a loop of the long double calls that one run of the sample path makes without
// the maths memo.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "SampleView.h"
#include "model/MathMemo.h"

namespace {

void BM_RunCalculation(benchmark::State& state)
{
  TSampleView view;
  const TMainViewScope scope(view);
  for (auto _ : state) {
    RunCalculation();
    benchmark::DoNotOptimize(view.Muf.data());
    benchmark::DoNotOptimize(view.Texts[0].data());
  }
}
BENCHMARK(BM_RunCalculation);

// The same with every maths call going to the library, as before the memo (MathMemo.h); slightly
// slower than the model was then, since g++ can no longer merge a sine and a cosine.
void BM_RunCalculationWithoutMemo(benchmark::State& state)
{
  SetMathMemoEnabled(false);
  BM_RunCalculation(state);
  SetMathMemoEnabled(true);
}
BENCHMARK(BM_RunCalculationWithoutMemo);

// The calls one run of the sample path (5 hops) makes as compiled without the memo, counted with
// bench/count_math_calls.sh: g++ turns a sinl and a cosl of one argument into one sincosl (486 of
// the 488 sines written), drops 11 repeated cosines, and makes sqrtl an inline fsqrt, which the
// loop below gets as well. A path with another hop count makes other numbers of calls. The
// baseline stays the cost of all of the run's maths, whatever part of it the memo saves.
constexpr int SinCalls = 2;
constexpr int CosCalls = 730;
constexpr int SinCosCalls = 486;
constexpr int AtanCalls = 244;
constexpr int SqrtCalls = 242;
constexpr int ExpCalls = 528;
constexpr int LogCalls = 528;

constexpr int ArgumentCount = 256;  // a power of two
using TArguments = std::array<long double, ArgumentCount>;

// Spread over [low, high) in a scrambled order, and made at run time so that nothing folds.
TArguments Spread(long double low, long double high, std::uint32_t seed)
{
  TArguments values{};
  std::uint32_t x = seed;
  for (long double& v : values) {
    x = x * 1664525u + 1013904223u;
    v = low + (high - low) * (static_cast<long double>(x >> 8) / 16777216.0L);
  }
  return values;
}

// The ranges the model's arguments fall in: radians within a turn, ratios, small exponents.
struct TMathArguments {
  TArguments Angles = Spread(-3.2L, 3.2L, 1);
  TArguments Ratios = Spread(-5, 5, 2);
  TArguments Radicands = Spread(1e-12L, 2, 3);
  TArguments Exponents = Spread(-4, 2, 4);
  TArguments Positives = Spread(0.01L, 2, 5);
};

template <long double (*Function)(long double)>
long double Calls(const TArguments& arguments, int count, unsigned& next)
{
  long double sum = 0;
  for (int i = 0; i < count; ++i)
    sum += Function(arguments[next++ & (ArgumentCount - 1)]);
  return sum;
}

// A sine and a cosine of each argument, which g++ makes one sincosl call as in the model.
long double SineCosinePairs(const TArguments& arguments, int count, unsigned& next)
{
  long double sum = 0;
  for (int i = 0; i < count; ++i) {
    const long double x = arguments[next++ & (ArgumentCount - 1)];
    sum += sinl(x) * cosl(x);
  }
  return sum;
}

void BM_MathCallsOfOneRun(benchmark::State& state)
{
  const TMathArguments a;
  unsigned next = 0;
  for (auto _ : state) {
    long double sum = Calls<sinl>(a.Angles, SinCalls, next);
    sum += Calls<cosl>(a.Angles, CosCalls, next);
    sum += SineCosinePairs(a.Angles, SinCosCalls, next);
    sum += Calls<atanl>(a.Ratios, AtanCalls, next);
    sum += Calls<sqrtl>(a.Radicands, SqrtCalls, next);
    sum += Calls<expl>(a.Exponents, ExpCalls, next);
    sum += Calls<logl>(a.Positives, LogCalls, next);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MathCallsOfOneRun);

}  // namespace
