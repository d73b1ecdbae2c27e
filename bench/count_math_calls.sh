#!/bin/sh
# Counts the long double sinl, cosl, atanl, sqrtl, expl and logl calls of one run of the sample
# path (5 hops; another hop count gives other numbers), three times, on copies built in a
# temporary folder (the tree is left as it is):
#   - as the source writes them, on a copy whose call sites are rewritten to count;
#   - as the compiled model makes them without the maths memo (MathMemo.h: its calls are turned
#     back into the library's), with the project's optimisation and floating-point flags and the
#     linker's --wrap: g++ turns a sinl and a cosl of the same argument into one sincosl, and
#     sqrtl into an inline fsqrt that calls the library only for a negative argument;
#   - as the model makes them with the memo, the same way: one per argument new in the run, and
#     again for one that lost its slot in the memo.
# The baseline in RunCalculationBench.cpp uses the numbers without the memo.
#   usage: bench/count_math_calls.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/counted/model"
cxx=${CXX:-g++}
flags="-std=c++20 -O2 -ffp-contract=off -fno-fast-math"

cat > "$work/Sample.h" <<'H'
#pragma once
#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"
struct TSampleView : TMainView {
  std::string InputText(TInputField f) const override { return SampleInputText(f); }
  void PlotCurves(THourValues, THourValues) override {}
  void SetResultText(TResultField, const std::string&) override {}
};
inline int RunSample()
{
  TSampleView view;
  Main = &view;
  RunCalculation();
  Main = nullptr;
  return ShownHopCount();
}
H

# The model without the memo: each of its calls goes to the library where it is written.
mkdir -p "$work/direct/model"
for f in dAvedEzuz.cpp CheckedMath.h; do
  sed -e 's/\bSin(/sinl(/g' -e 's/\bCos(/cosl(/g' -e 's/\bArcTan(/atanl(/g' -e 's/\bExp(/expl(/g' \
      -e 's/\bLn(/logl(/g' -e '/#include "model\/MathMemo.h"/d' -e '/ForgetMathResults();/d' \
      "$root/src/model/$f" > "$work/direct/model/$f"
done

# As written: every call site counts.
cat > "$work/Counted.h" <<'H'
#pragma once
#include <cmath>
inline long Counts[6];
inline long double CountedSinl(long double x) { ++Counts[0]; return sinl(x); }
inline long double CountedCosl(long double x) { ++Counts[1]; return cosl(x); }
inline long double CountedAtanl(long double x) { ++Counts[2]; return atanl(x); }
inline long double CountedSqrtl(long double x) { ++Counts[3]; return sqrtl(x); }
inline long double CountedExpl(long double x) { ++Counts[4]; return expl(x); }
inline long double CountedLogl(long double x) { ++Counts[5]; return logl(x); }
H
for f in dAvedEzuz.cpp CheckedMath.h; do
  sed -e 's/\b\(sinl\|cosl\|atanl\|sqrtl\|expl\|logl\)(/Counted\u\1(/g' \
      -e 's|#include <cmath>|#include <cmath>\n#include "Counted.h"|' \
      "$work/direct/model/$f" > "$work/counted/model/$f"
done
cat > "$work/written.cpp" <<'M'
#include <cstdio>
#include "Counted.h"
#include "Sample.h"
int main()
{
  const int hops = RunSample();
  std::printf("as written (%d hops):  sinl %ld  cosl %ld  atanl %ld  sqrtl %ld  expl %ld  logl %ld\n", hops,
              Counts[0], Counts[1], Counts[2], Counts[3], Counts[4], Counts[5]);
}
M
$cxx $flags -I"$work/counted" -I"$work" -I"$root/src" "$work/written.cpp" "$work/counted/model/dAvedEzuz.cpp" \
  "$root/src/model/MainView.cpp" "$root/src/model/SampleInputs.cpp" "$root"/src/base/*.cpp -o "$work/written"

# As compiled: the library entry points are wrapped at link time.
cat > "$work/compiled.cpp" <<'M'
#include <cstdio>
#include "Sample.h"
static long Calls[7];
extern "C" {
long double __real_sinl(long double), __real_cosl(long double), __real_atanl(long double);
long double __real_sqrtl(long double), __real_expl(long double), __real_logl(long double);
void __real_sincosl(long double, long double*, long double*);
long double __wrap_sinl(long double x) { ++Calls[0]; return __real_sinl(x); }
long double __wrap_cosl(long double x) { ++Calls[1]; return __real_cosl(x); }
void __wrap_sincosl(long double x, long double* s, long double* c) { ++Calls[2]; __real_sincosl(x, s, c); }
long double __wrap_atanl(long double x) { ++Calls[3]; return __real_atanl(x); }
long double __wrap_sqrtl(long double x) { ++Calls[4]; return __real_sqrtl(x); }
long double __wrap_expl(long double x) { ++Calls[5]; return __real_expl(x); }
long double __wrap_logl(long double x) { ++Calls[6]; return __real_logl(x); }
}
int main()
{
  RunSample();
  std::printf("%-22s sinl %ld  cosl %ld  sincosl %ld  atanl %ld  sqrtl %ld (library)  expl %ld  logl %ld\n",
              LABEL, Calls[0], Calls[1], Calls[2], Calls[3], Calls[4], Calls[5], Calls[6]);
}
M
wrap="-Wl,--wrap=sinl,--wrap=cosl,--wrap=sincosl,--wrap=atanl,--wrap=sqrtl,--wrap=expl,--wrap=logl"
$cxx $flags -DLABEL='"as compiled:"' -I"$work/direct" -I"$work" -I"$root/src" "$work/compiled.cpp" \
  "$work/direct/model/dAvedEzuz.cpp" "$root/src/model/MainView.cpp" "$root/src/model/SampleInputs.cpp" \
  "$root"/src/base/*.cpp $wrap -o "$work/compiled"
$cxx $flags -DLABEL='"with the memo:"' -I"$work" -I"$root/src" "$work/compiled.cpp" "$root"/src/model/*.cpp \
  "$root"/src/base/*.cpp $wrap -o "$work/memo"

"$work/written"
"$work/compiled"
"$work/memo"
