// Code built for the baseline instruction set (SSE) runs several times slower on some processors
// while the upper halves of the AVX registers hold what code built for AVX left there without
// clearing it; Qt's painting leaves them so. A loop over half a million samples that follows a
// painting clears them first: one instruction, where the processor has them.
#pragma once

namespace tembrix {

inline void ClearUpperVectorHalves() {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper");
#endif
}

}  // namespace tembrix
