#include "FloatingPoint.h"

#include <limits>

// WebAssembly has one floating-point environment: rounding to nearest, no exception ever trapped,
// no flag kept (musl's fesetround there reports success and changes nothing). long double is a
// 128-bit quad computed in software, wider than the extended format, as on arm64. So there is
// nothing to set, and the word in force is always the program's own.
static_assert(std::numeric_limits<long double>::digits == 113, "long double is the IEEE quad");

void Set8087CW(std::uint16_t /*controlWord*/) {}

std::uint16_t Get8087CW() { return Default8087CW; }
