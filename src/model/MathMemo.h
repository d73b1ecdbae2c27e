#pragma once
// The model's long double library calls, each remembered for the rest of the run on this thread.
// A run repeats most of its arguments (the same latitudes, elevation and season every hour), and
// the functions are pure: a remembered result has the same bits as a new call would.
//
// ResetModel starts a new run, which forgets every result, so that nothing one run computed
// outlives it. Floating-point faults are unaffected: the model raises them from the values,
// which are the same, and the status flags a repeated call would raise are still up from the
// run's first call with that argument (nothing in a run clears them between its maths).

#include <cstdint>

long double Sin(long double x);
long double Cos(long double x);
long double ArcTan(long double x);
long double Exp(long double x);
long double Ln(long double x);

// Called by ResetModel at the start of every run.
void ForgetMathResults();

// For tests and benchmarks: off, every call on this thread goes to the library.
void SetMathMemoEnabled(bool enabled);

// The calls that reached the library on this thread so far.
std::uint64_t MathLibraryCalls();
