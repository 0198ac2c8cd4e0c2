#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

// Compares the magnitude of a decimal number with that of a long double, exactly, however many
// digits the number has: no rounding on either side. The number is in the C syntax
// (an optional sign, digits with at most one point, an optional exponent) and is taken as it is
// written; the long double must be finite. Used where one rounding of the text is not enough
// to decide which way it goes.
std::strong_ordering CompareExactly(std::string_view decimal, long double binary);

// The same, with the binary number (high × 2^64 + low) × 2^exponent: for one that a long double
// cannot hold, such as the midpoint between two neighbouring ones.
std::strong_ordering CompareExactly(std::string_view decimal, std::uint64_t high, std::uint64_t low,
                                    std::int64_t exponent);
