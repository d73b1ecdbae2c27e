#include "model/MathMemo.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// The bits that make up an x87 long double's value; the 6 bytes of padding after them are not
// part of it.
struct TArgument {
  std::uint64_t Significand;
  std::uint16_t SignExponent;
};

TArgument ArgumentOf(long double x)
{
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  TArgument argument;
  std::memcpy(&argument.Significand, bytes, sizeof argument.Significand);
  std::memcpy(&argument.SignExponent, bytes + sizeof argument.Significand, sizeof argument.SignExponent);
  return argument;
}

struct TEntry {
  std::uint64_t Significand;
  std::uint16_t SignExponent;
  std::uint32_t Run;  // 0: never filled
  long double Result;
};

// Direct-mapped, 256 entries (8 KB) per function. The sample run has 27 to 380 distinct
// arguments per function, most of them used once (an hour's sun); one that repeats does so every
// hour. An argument that lost its slot costs one more library call: 1,118 calls instead of the
// 1,090 of an unbounded memo, against 3,015 without one.
constexpr int SlotBits = 8;
using TTable = std::array<TEntry, std::size_t{1} << SlotBits>;

std::size_t SlotOf(TArgument argument)
{
  return static_cast<std::size_t>(((argument.Significand ^ argument.SignExponent) * 0x9E3779B97F4A7C15u) >>
                                  (64 - SlotBits));
}

struct TTables {
  TTable Sin, Cos, ArcTan, Exp, Ln;
};

// All zero, so a thread's tables cost no initial image; the run numbers count from 1.
constinit thread_local TTables Tables{};
constinit thread_local std::uint32_t Run = 1;
constinit thread_local bool Enabled = true;
constinit thread_local std::uint64_t LibraryCalls = 0;

template <long double (*Function)(long double)>
long double Remembered(TTable& table, long double x)
{
  if (!Enabled) {
    ++LibraryCalls;
    return Function(x);
  }
  const TArgument argument = ArgumentOf(x);
  TEntry& entry = table[SlotOf(argument)];
  if (entry.Run == Run && entry.Significand == argument.Significand && entry.SignExponent == argument.SignExponent)
    return entry.Result;
  ++LibraryCalls;
  const long double result = Function(x);
  entry = {argument.Significand, argument.SignExponent, Run, result};
  return result;
}

}  // namespace

long double Sin(long double x) { return Remembered<sinl>(Tables.Sin, x); }
long double Cos(long double x) { return Remembered<cosl>(Tables.Cos, x); }
long double ArcTan(long double x) { return Remembered<atanl>(Tables.ArcTan, x); }
long double Exp(long double x) { return Remembered<expl>(Tables.Exp, x); }
long double Ln(long double x) { return Remembered<logl>(Tables.Ln, x); }

void ForgetMathResults()
{
  // Entries of older runs no longer match; only when the number wraps must they go.
  if (++Run == 0) {
    Tables = {};
    Run = 1;
  }
}

void SetMathMemoEnabled(bool enabled) { Enabled = enabled; }

std::uint64_t MathLibraryCalls() { return LibraryCalls; }
