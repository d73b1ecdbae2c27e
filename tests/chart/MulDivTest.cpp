/*
 * Checks MulDiv(a, b, c): the product a·b is taken in 64 bits, divided by c and rounded half away
 * from zero, giving -1 for a zero divisor or a result outside int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "chart/DrawingDevice.h"

TEST(MulDiv, RoundsHalvesAwayFromZeroWithA64BitProduct) {
  struct Case {
    int A, B, C, Expected;
  };
  // For example, 10 · 3 / 4 = 7.5 gives 8, -7.5 gives -8, and 8 · 96 / 72 = 10.67 gives 11.
  const Case cases[] = {
      {10, 3, 4, 8},     {-10, 3, 4, -8},  {10, -3, 4, -8}, {10, 3, -4, -8}, {-10, -3, -4, -8},
      {1, 1, 3, 0},      {2, 1, 3, 1},     {-2, 1, 3, -1},  {8, 96, 72, 11}, {11, 72, 96, 8},
      {0, 5, -7, 0},
      // The product needs 64 bits.
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {100000, 100000, 1000, 10000000},
      // No divisor, and results that do not fit, give -1.
      {5, 7, 0, -1},     {INT_MAX, 2, 1, -1}, {INT_MIN, -1, 1, -1}, {INT_MIN, 1, 1, INT_MIN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}
