#pragma once
// What a model sweep leaves: every field of the state and the fault it raised, if any. Two
// outcomes compare bit for bit.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/Exceptions.h"
#include "model/dAvedEzuz.h"

// The scalar fields up to Hour are doubles without gaps, so they compare as one block.
static_assert(std::is_standard_layout_v<TModelState>);
static_assert(offsetof(TModelState, Hour) % sizeof(double) == 0);

struct TOutcome {
  TModelState State;
  std::string Fault;  // class and message; empty when the sweep ran through
};

template <class TSweep>
TOutcome SweepFrom(const TModelState& start, TSweep sweep)
{
  Model = start;
  TOutcome outcome;
  try {
    sweep();
  } catch (const ESkyhopError& error) {
    outcome.Fault = std::string(typeid(error).name()) + ": " + error.Message();
  }
  outcome.State = Model;
  return outcome;
}

// Index of the first double field whose bits differ, or -1.
inline int FirstDifferentField(const TModelState& a, const TModelState& b)
{
  const std::size_t count = offsetof(TModelState, Hour) / sizeof(double);
  const auto* left = reinterpret_cast<const unsigned char*>(&a);
  const auto* right = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t k = 0; k < count; ++k)
    if (std::memcmp(left + k * sizeof(double), right + k * sizeof(double), sizeof(double)) != 0)
      return static_cast<int>(k);
  return -1;
}

inline void ExpectSameOutcome(const TOutcome& actual, const TOutcome& expected)
{
  EXPECT_EQ(actual.Fault, expected.Fault);
  EXPECT_EQ(FirstDifferentField(actual.State, expected.State), -1);
  EXPECT_EQ(actual.State.Hour, expected.State.Hour);
  EXPECT_EQ(std::memcmp(actual.State.MufByHour.data(), expected.State.MufByHour.data(),
                        sizeof(double) * HourPoints),
            0);
  EXPECT_EQ(std::memcmp(actual.State.LufByHour.data(), expected.State.LufByHour.data(),
                        sizeof(double) * HourPoints),
            0);
}
