#pragma once

#include <cstddef>
#include <string_view>

// The parts of a decimal number at the start of a text: [sign] digits [separator digits]
// [e|E [sign] digits]. Each part is a view into the text, empty where the number has none.
struct DecimalParts {
    std::string_view sign;
    std::string_view whole;     // the digits before the separator
    std::string_view fraction;  // the digits after it
    std::string_view exponentSign;
    std::string_view exponentDigits;  // empty: no exponent
    std::size_t length = 0;           // how much of the text the number takes

    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};

// Reads the decimal number that `text` starts with, as far as it goes; `separator` is the decimal
// separator, and with `pointToo` a point is one as well. An exponent that has no digits is not
// read, nor is anything after the first separator's digits.
DecimalParts ScanDecimal(std::string_view text, std::string_view separator = ".", bool pointToo = false);
