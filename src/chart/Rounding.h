#pragma once
// The chart's rounding: nearest with ties to even, clamped to int so that no cast overflows.

#include <cmath>
#include <limits>

inline int NearestInt(double x)
{
  if (!(x == x))
    return 0;
  double r = std::nearbyint(x);  // the default rounding mode: ties to even
  if (r >= double(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= double(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return int(r);
}
