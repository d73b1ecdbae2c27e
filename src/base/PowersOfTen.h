#pragma once
// Scaling by a power of ten the way both real conversions do it: at most three multiplications
// (divisions for a negative power) by tabulated, correctly rounded extended powers of ten.

// value * 10^power. A power of -5120 or below gives 0, one of 5120 or above an infinity
// (0 stays 0).
long double ScaleByPowerOfTen(long double value, int power);

