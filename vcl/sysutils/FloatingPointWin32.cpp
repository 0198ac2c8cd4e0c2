#include "FloatingPoint.h"

#include <xmmintrin.h>

#include <limits>

// MinGW-w64's long double is the x87 extended format, as on Linux, but Windows may start a 64-bit
// process at 53-bit precision (control word 0x027F); the word is set whole here.
static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 extended format");

namespace {

// The x87 word and the SSE control register name the six exceptions in the same order (invalid,
// denormal, division by zero, overflow, underflow, inexact) and the four roundings alike.
constexpr std::uint16_t kExceptionMasks = 0x003F;
constexpr std::uint16_t kRoundingBits = 0x0C00;
constexpr unsigned kSseMaskShift = 7;
constexpr unsigned kSseRoundingShift = 3;

}  // namespace

void Set8087CW(std::uint16_t controlWord) {
    // A pending x87 exception would trap at the next instruction once unmasked: clear it first.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
    // The SSE unit does float and double arithmetic: the word's masks and rounding, its exception
    // flags cleared, subnormal numbers kept (no flush to zero).
    const unsigned masks = static_cast<unsigned>(controlWord & kExceptionMasks) << kSseMaskShift;
    const unsigned rounding = static_cast<unsigned>(controlWord & kRoundingBits) << kSseRoundingShift;
    _mm_setcsr(masks | rounding);
}

std::uint16_t Get8087CW() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}
