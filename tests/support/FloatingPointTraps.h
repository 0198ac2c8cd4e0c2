#pragma once

// Unmasks floating-point exceptions (the FE_ flags of <cfenv>), as a process may have been started
// with some of them trapping, and tells which trap. Where the hardware cannot trap, none does.

#include <cfenv>

#if defined(_WIN32)

#include <xmmintrin.h>

#include <cstdint>

// MinGW-w64 has no feenableexcept. Its FE_ flags are the mask bits of the x87 control word, and
// shifted by 7 those of the SSE control register; both units are set alike.
inline void TrapFloatingPointExceptions(int exceptions) {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    word = static_cast<std::uint16_t>(word & ~exceptions);
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(word));
    _mm_setcsr(_mm_getcsr() & ~(static_cast<unsigned>(exceptions) << 7));
}

inline int TrappedFloatingPointExceptions() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    const unsigned unmasked = ~static_cast<unsigned>(word) | ~(_mm_getcsr() >> 7);
    return static_cast<int>(unmasked & FE_ALL_EXCEPT);
}

#else

inline void TrapFloatingPointExceptions(int exceptions) { feenableexcept(exceptions); }
inline int TrappedFloatingPointExceptions() { return fegetexcept(); }

#endif
