#pragma once

#include <string>

// The long double nearest to a decimal number, rounded once (to nearest, ties to even): an
// infinity beyond the range, zero or a subnormal number below it. The number is in the C syntax
// (an optional sign, digits with at most one point, an optional exponent) and has at least one
// digit; it is read the same whatever locale the process runs in.
long double ReadDecimal(const std::string& decimal);
