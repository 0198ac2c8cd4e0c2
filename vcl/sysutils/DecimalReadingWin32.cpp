#include "DecimalReading.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "DecimalScan.h"
#include "ExactCompare.h"

// MinGW-w64's strtold (__mingw_strtold, on David Gay's gdtoa) is not enough on its own: it reads
// the decimal point of the C runtime's locale; it caps the written exponent at 19999 before it
// counts the fraction's digits against it (it reads "0.<30000 zeros>47e30002" as 0); and a number
// exactly on the midpoint between two subnormal numbers that rounds up to a power of two
// (3 × 2^-16446, say) it reads as the smallest normal number. So it reads only the number's first
// digits, written without a point, for a first guess (no such midpoint has fewer than thousands of
// digits); the guess is then checked against the midpoints beside it, exactly, and moved to the
// neighbour the number rounds to.

static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 extended format");

namespace {

// Twice the digits that tell extended values apart: the guess lies within 10^-39 of the number,
// so it is the value the number rounds to or a neighbour of it.
constexpr std::size_t kGuessDigits = 40;

constexpr int kMantissaBits = 64;
constexpr int kSmallestNormalExponent = -16382;
// Far beyond any exponent of a finite, nonzero number, and far from overflowing.
constexpr std::int64_t kExponentLimit = 1'000'000'000;
// strtold's own cap, which changes no result for a number of so few digits: an exponent beyond it
// gives an infinity or zero either way.
constexpr std::int64_t kStrtoldExponentLimit = 19999;

// The number's first digits, as digits × 10^exponent, without a sign.
std::string FirstDigits(const DecimalParts& parts) {
    std::int64_t written = 0;
    for (const char digit : parts.exponentDigits) written = std::min(written * 10 + (digit - '0'), kExponentLimit);
    std::int64_t exponent =
        (parts.exponentSign == "-" ? -written : written) - static_cast<std::int64_t>(parts.fraction.size());

    std::string digits = std::string(parts.whole).append(parts.fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    digits.erase(0, first);
    if (digits.size() > kGuessDigits) {
        exponent += static_cast<std::int64_t>(digits.size() - kGuessDigits);
        digits.resize(kGuessDigits);
    }
    exponent = std::clamp(exponent, -kStrtoldExponentLimit, kStrtoldExponentLimit);
    return digits + "e" + std::to_string(exponent);
}

// A finite, non-negative extended value as units × 2^spacing, where 2^spacing is the distance to
// the next value above it.
struct Spaced {
    std::uint64_t units;
    int spacing;
};

Spaced ToUnits(long double value) {
    // ilogb(0) is far below the smallest normal exponent, which the spacing stays at below it
    const int spacing = std::max(std::ilogb(value), kSmallestNormalExponent) - (kMantissaBits - 1);
    return {static_cast<std::uint64_t>(std::ldexp(value, -spacing)), spacing};  // exact
}

// How the number lies against the midpoint between `value` and the next value above it.
std::strong_ordering AgainstMidpointAbove(const std::string& decimal, long double value) {
    const auto [units, spacing] = ToUnits(value);
    // (2 × units + 1) × 2^(spacing - 1)
    return CompareExactly(decimal, units >> 63, (units << 1) | 1, spacing - 1);
}

bool IsOdd(long double value) { return (ToUnits(value).units & 1) != 0; }

// Whether the number rounds to a value above `value`; a midpoint goes to the even neighbour.
bool RoundsAbove(const std::string& decimal, long double value) {
    const auto order = AgainstMidpointAbove(decimal, value);
    return order > 0 || (order == 0 && IsOdd(value));
}

bool RoundsBelow(const std::string& decimal, long double value) {
    const auto order = AgainstMidpointAbove(decimal, std::nextafter(value, 0.0L));
    return order < 0 || (order == 0 && IsOdd(value));
}

}  // namespace

long double ReadDecimal(const std::string& decimal) {
    const DecimalParts parts = ScanDecimal(decimal);
    long double value = __mingw_strtold(FirstDigits(parts).c_str(), nullptr);
    // An infinite guess is right: the number is at least its first digits. Beyond the largest
    // value, the number rounds to an infinity.
    constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
    while (std::isfinite(value) && RoundsAbove(decimal, value)) value = std::nextafter(value, kInfinity);
    while (std::isfinite(value) && value > 0 && RoundsBelow(decimal, value)) value = std::nextafter(value, 0.0L);
    return parts.sign == "-" ? -value : value;
}
