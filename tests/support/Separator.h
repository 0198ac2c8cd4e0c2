#pragma once

// Numbers in the tests' tables are written with a point; the program writes and reads the
// separator of the locale it runs under.

#include <string>

#include "FormatSettings.h"

// The number with `separator` in place of its point.
inline std::string WithSeparator(std::string number, const std::string& separator) {
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, separator);
    return number;
}

// The number as the user's locale writes it ("0.1" is "0,1" where a comma separates).
inline std::string InUsersLocale(const std::string& number) {
    return WithSeparator(number, FormatSettings().DecimalSeparator);
}
