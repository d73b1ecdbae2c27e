#pragma once
// Extended-precision operations that raise the model's floating-point faults at the operation
// that faults, instead of letting an infinity or a NaN travel on into the results.

#include <cmath>

#include "base/Exceptions.h"
#include "model/MathMemo.h"

// Rounds an intermediate to double, as every store into the model state does.
inline double StoreDouble(long double value)
{
  if (std::isnan(value))
    throw EInvalidOp();
  const double stored = static_cast<double>(value);
  if (std::isinf(stored))
    throw EOverflow();
  return stored;
}

inline long double CheckedDiv(long double dividend, long double divisor)
{
  if (divisor == 0.0L) {
    if (dividend == 0.0L || std::isnan(dividend))
      throw EInvalidOp();
    throw EZeroDivide();
  }
  return dividend / divisor;
}

inline long double CheckedSqrt(long double value)
{
  if (value < 0.0L || std::isnan(value))
    throw EInvalidOp();
  return sqrtl(value);
}

inline long double CheckedLog(long double value)
{
  if (!(value > 0.0L))
    throw EInvalidOp();
  return Ln(value);
}
