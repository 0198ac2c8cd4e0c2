// The one reading of a decimal number's parts that the entry's conversion, the exact comparison and
// the screen density share: how far it reads, and what it takes for each part.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "DecimalScan.h"

namespace {

struct ScanCase {
    std::string_view text, separator;
    bool pointToo;
    std::string_view sign, whole, fraction, exponentSign, exponentDigits;
    std::size_t length;
};

TEST(ScanDecimal, ReadsEachPartAsFarAsTheNumberGoes) {
    const ScanCase cases[] = {
        {"-12.5e+3", ".", false, "-", "12", "5", "+", "3", 8},
        {"+0,25E-07", ",", false, "+", "0", "25", "-", "07", 9},
        {"5.", ".", false, "", "5", "", "", "", 2},
        {".5", ".", false, "", "", "5", "", "", 2},
        // A point where the separator is a comma: read only where it is allowed.
        {"1.5", ",", true, "", "1", "5", "", "", 3},
        {"1.5", ",", false, "", "1", "", "", "", 1},
        // A separator of more than one byte.
        {"3\u066B14", "\u066B", false, "", "3", "14", "", "", 5},
        // Only the first separator counts; an exponent without digits is not read.
        {"1.2.3", ".", false, "", "1", "2", "", "", 3},
        {"7e", ".", false, "", "7", "", "", "", 1},
        {"7e+x", ".", false, "", "7", "", "", "", 1},
        // No digits: no exponent either.
        {"-.e5", ".", false, "-", "", "", "", "", 2},
        {"abc", ".", false, "", "", "", "", "", 0},
    };
    for (const ScanCase& c : cases) {
        const DecimalParts parts = ScanDecimal(c.text, c.separator, c.pointToo);
        EXPECT_EQ(parts.sign, c.sign) << c.text;
        EXPECT_EQ(parts.whole, c.whole) << c.text;
        EXPECT_EQ(parts.fraction, c.fraction) << c.text;
        EXPECT_EQ(parts.exponentSign, c.exponentSign) << c.text;
        EXPECT_EQ(parts.exponentDigits, c.exponentDigits) << c.text;
        EXPECT_EQ(parts.length, c.length) << c.text;
    }
}

}  // namespace
