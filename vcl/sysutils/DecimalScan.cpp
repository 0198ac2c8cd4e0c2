/*
 * Splits the decimal number a text starts with into views of its sign, whole digits, fraction and
 * exponent, without converting anything. One index, i, walks left to right past each part and ends
 * as the length read: "-12.5e3x" gives sign "-", whole "12", fraction "5", exponent "3" and length
 * 7.
 */
#include "DecimalScan.h"

#include "IsDigit.h"

namespace {
std::string_view Sign(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-') ? text.substr(0, 1) : std::string_view();
}

std::string_view Digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    return text.substr(0, n);
}
}  // namespace

DecimalParts ScanDecimal(std::string_view text, std::string_view separator, bool pointToo) {
    DecimalParts parts;
    std::size_t i = 0;
    parts.sign = Sign(text);
    i += parts.sign.size();
    parts.whole = Digits(text.substr(i));
    i += parts.whole.size();
    const std::string_view rest = text.substr(i);
    std::size_t separatorLength = 0;
    // The given separator is tried before the point, so with "," and pointToo both "1,5" and "1.5"
    // read a fraction.
    if (!separator.empty() && rest.starts_with(separator))
        separatorLength = separator.size();
    else if (pointToo && rest.starts_with('.'))
        separatorLength = 1;
    // A separator followed by no digits is still taken: "12." reads with length 3 and an empty
    // fraction.
    if (separatorLength > 0) {
        i += separatorLength;
        parts.fraction = Digits(text.substr(i));
        i += parts.fraction.size();
    }
    // An exponent counts only after a digit and only with digits of its own: "12e+" stops at
    // length 2, leaving "e+" unread.
    if (parts.HasDigits() && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::string_view sign = Sign(text.substr(i + 1));
        const std::string_view digits = Digits(text.substr(i + 1 + sign.size()));
        if (!digits.empty()) {
            parts.exponentSign = sign;
            parts.exponentDigits = digits;
            i += 1 + sign.size() + digits.size();
        }
    }
    parts.length = i;
    return parts;
}
