#pragma once
// The floating-point state the number conversions run under: every exception masked, a 64-bit
// significand and rounding to nearest, whatever the caller had set. The caller's control words
// come back at the end of the scope, with the exception flags cleared, so nothing raised
// during a conversion surfaces later in the caller's arithmetic.

#include <cstdint>

class TQuietFpuScope {
public:
  TQuietFpuScope();
  ~TQuietFpuScope();
  TQuietFpuScope(const TQuietFpuScope&) = delete;
  TQuietFpuScope& operator=(const TQuietFpuScope&) = delete;

private:
  std::uint16_t FSavedControlWord = 0;
  std::uint32_t FSavedMxcsr = 0;
};
