#pragma once
// The floating-point state the number conversions run under: every exception masked, a 64-bit
// significand and rounding to nearest, whatever the caller had set. The caller's control words
// come back at the end of the scope, with the exception flags cleared, so nothing raised
// during a conversion surfaces later in the caller's arithmetic.

#include <cstdint>

// For a function whose floating-point work must stay inside its caller's quiet scope: out of line
// and, with g++, out of interprocedural analysis. Clang knows no noipa; noinline is its nearest.
#if defined(__clang__)
#define SKYHOP_OUT_OF_LINE [[gnu::noinline]]
#else
#define SKYHOP_OUT_OF_LINE [[gnu::noipa]]
#endif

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
