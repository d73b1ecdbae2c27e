/*
 * Computes a * b / c in 64-bit arithmetic so the product cannot overflow, giving -1 for a zero
 * divisor or out-of-range result.
 */
#include "chart/DrawingDevice.h"

#include <climits>
#include <cstdlib>

int MulDiv(int a, int b, int c)
{
  if (c == 0)
    return -1;
  const long long product = (long long)a * b;
  const unsigned long long magnitude = product < 0 ? 0ULL - (unsigned long long)product : (unsigned long long)product;
  const unsigned long long divisor = (unsigned long long)std::llabs((long long)c);
  unsigned long long quotient = magnitude / divisor;
  // Rounds the magnitude half up: 7 * 1 / 2 leaves remainder 1, doubled equals 2, so 4; with -7
  // the sign is put back, giving -4.
  if (2 * (magnitude % divisor) >= divisor)
    ++quotient;
  const bool negative = (product < 0) != (c < 0);
  // Like the platform's, a result that does not fit is reported as -1.
  if (quotient > (unsigned long long)INT_MAX + (negative ? 1 : 0))
    return -1;
  return negative ? int(-(long long)quotient) : int(quotient);
}
