#include "base/QuietFpuScope.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#include <xmmintrin.h>
#define SKYHOP_X87 1
#endif

// Out of line on purpose: the calls keep the compiler from moving conversion arithmetic
// across the switch of the control words.

TQuietFpuScope::TQuietFpuScope()
{
#ifdef SKYHOP_X87
  fpu_control_t word;
  _FPU_GETCW(word);
  FSavedControlWord = static_cast<std::uint16_t>(word);
  FSavedMxcsr = _mm_getcsr();
  feclearexcept(FE_ALL_EXCEPT);
  fpu_control_t quiet = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                        _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x40;
  _FPU_SETCW(quiet);
  // All six exceptions masked (bits 7..12), round to nearest (bits 13..14 clear).
  _mm_setcsr((FSavedMxcsr | 0x1F80u) & ~0x603Fu);
#else
  fesetround(FE_TONEAREST);
#endif
}

TQuietFpuScope::~TQuietFpuScope()
{
#ifdef SKYHOP_X87
  // Flags first: restoring a word with unmasked exceptions over pending flags would trap.
  feclearexcept(FE_ALL_EXCEPT);
  fpu_control_t word = FSavedControlWord;
  _FPU_SETCW(word);
  _mm_setcsr(FSavedMxcsr & ~0x3Fu);
#else
  feclearexcept(FE_ALL_EXCEPT);
#endif
}
