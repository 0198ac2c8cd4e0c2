#include "StrToFloat.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Exception.h"

namespace {

const TFormatSettings kEnglish{".", ","};
const TFormatSettings kRussian{",", "\u202f"};
const TFormatSettings kGerman{",", "."};

// mantissa × 2^exponent, exact in any long double at least as wide as the extended format.
long double Extended(std::uint64_t mantissa, int exponent) {
    return std::ldexp(static_cast<long double>(mantissa), exponent);
}

// The exact value, for failure messages: gtest prints a long double rounded.
std::string Hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// A text for failure messages: the first of its characters, and how many there are.
std::string Shown(const std::string& text) {
    constexpr std::size_t kShown = 70;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "… (" + std::to_string(text.size()) + " characters)";
}

// The extended values nearest to some decimals, written out: where long double is wider, the
// literals 0.1L and 3.3L are other values.
const long double kPointOne = Extended(0xCCCCCCCCCCCCCCCD, -67);
const long double kThreePointThree = Extended(0xD333333333333333, -62);

struct Accepted {
    const TFormatSettings* settings;
    std::string text;
    long double value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToFloatAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToFloatAccepts, TheNearestExtendedValue) {
    const Accepted& c = GetParam();
    const long double value = StrToFloat(c.text, *c.settings);
    EXPECT_EQ(value, c.value) << '"' << c.text << "\" gave " << Hex(value) << " for " << Hex(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, StrToFloatAccepts,
    testing::Values(
        Accepted{&kEnglish, "47", 47.0L}, Accepted{&kEnglish, "0.1", kPointOne},
        Accepted{&kEnglish, "  3.3\t", kThreePointThree}, Accepted{&kEnglish, "+2.5", 2.5L},
        Accepted{&kEnglish, "-0", -0.0L}, Accepted{&kEnglish, ".5", 0.5L}, Accepted{&kEnglish, "5.", 5.0L},
        Accepted{&kEnglish, "1e3", 1000.0L}, Accepted{&kEnglish, "1.5E-2", Extended(0xF5C28F5C28F5C28F, -70)},
        Accepted{&kEnglish, "2e+1", 20.0L}, Accepted{&kEnglish, "0.099999999", Extended(0xCCCCCCAA70B4FC7F, -67)},
        // a Russian locale writes a comma, and a point is taken too
        Accepted{&kRussian, "3,3", kThreePointThree}, Accepted{&kRussian, "3.3", kThreePointThree},
        Accepted{&kGerman, "14999,999", Extended(0xEA5FFEF9DB22D0E5, -50)},
        // below the extended range: underflow gives zero, not an error
        Accepted{&kEnglish, "1e-5000", 0.0L},
        // the ends of the extended range: its largest value, its subnormal numbers
        // with their own spacing, and zero below half the smallest of them
        Accepted{&kEnglish, "1.18973149535723176502e4932", Extended(0xFFFFFFFFFFFFFFFF, 16320)},
        Accepted{&kEnglish, "1e-4940", Extended(27433340514, -16445)},
        Accepted{&kEnglish, "-1e-4940", -Extended(27433340514, -16445)},
        Accepted{&kEnglish, "2e-4951", Extended(1, -16445)}, Accepted{&kEnglish, "1.8e-4951", 0.0L}));

struct Rejected {
    const TFormatSettings* settings;
    std::string text;
};

void PrintTo(const Rejected& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToFloatRejects : public testing::TestWithParam<Rejected> {};

TEST_P(StrToFloatRejects, WithAConversionErrorQuotingTheText) {
    const Rejected& c = GetParam();
    try {
        StrToFloat(c.text, *c.settings);
        FAIL() << '"' << c.text << "\" was accepted";
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("«" + c.text + "»"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("не является правильным числом"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, StrToFloatRejects,
    testing::Values(Rejected{&kEnglish, "abc"}, Rejected{&kEnglish, "47k"}, Rejected{&kEnglish, "1.2.3"},
                    Rejected{&kEnglish, "."}, Rejected{&kEnglish, "-"}, Rejected{&kEnglish, "1e"},
                    Rejected{&kEnglish, "1e+"}, Rejected{&kEnglish, "4 7"}, Rejected{&kEnglish, "1,500"},
                    Rejected{&kEnglish, "3,3"}, Rejected{&kEnglish, "inf"}, Rejected{&kEnglish, "nan"},
                    Rejected{&kEnglish, "0x10"}, Rejected{&kEnglish, "--1"}, Rejected{&kEnglish, "1e99999"},
                    // rounds beyond the largest extended value, though a wider long double holds it
                    Rejected{&kEnglish, "1.18973149535723176506e4932"}, Rejected{&kRussian, "3,3,3"},
                    Rejected{&kRussian, "1\u202f500"},
                    // where a point groups digits, "1.500" is fifteen hundred, not one and a half
                    Rejected{&kGerman, "1.500"}, Rejected{&kGerman, "3.3"}));

// Texts within a hair of the midpoint between two neighbouring extended values near 4.7, whose
// mantissas (× 2^-61) are 0x9666666666666665, ...666 and ...667. Rounded to 113 bits first, as a
// quad strtold does, each lands exactly on a midpoint, which then rounds to the even neighbour;
// rounded once to 64 bits, the text below the midpoint gives the lower neighbour and the text
// above it the upper one. Only a text exactly on the midpoint goes to the even neighbour.
struct NearMidpoint {
    std::string text;
    std::uint64_t lowerNeighbour;  // the midpoint lies between it and the next one
    std::uint64_t expected;
};

TEST(StrToFloat, RoundsATextNextToAMidpointOnce) {
    // The midpoint between ...666 and ...667, exactly; its even neighbour is the lower one.
    const std::string midpoint = "4.70000000000000000004336808689942017736029811203479766845703125";
    const std::string zeros(20000, '0');
    const NearMidpoint cases[] = {
        {"4.69999999999999999960968721790521840375731699", 0x9666666666666665, 0x9666666666666665},
        {"4.70000000000000000004336808689942017736029812", 0x9666666666666666, 0x9666666666666667},
        {"4.69999999999999999960968721790521840375731699168682098388671875", 0x9666666666666665, 0x9666666666666666},
        // the digit that tells which way it goes after twenty thousand others
        {midpoint + zeros + "1", 0x9666666666666666, 0x9666666666666667},
        {midpoint + zeros, 0x9666666666666666, 0x9666666666666666},
    };
    for (const auto& c : cases) {
        const long double value = StrToFloat(c.text, kEnglish);
        EXPECT_EQ(value, Extended(c.expected, -61)) << Shown(c.text) << " gave " << Hex(value);
        if constexpr (std::numeric_limits<long double>::digits > 64) {
            // The case is the hard one here: the nearest long double is the midpoint itself.
            const long double between = Extended(c.lowerNeighbour, -61) + std::ldexp(1.0L, -62);
            EXPECT_EQ(std::strtold(c.text.c_str(), nullptr), between) << Shown(c.text);
        }
    }
}

// odd × 2^-16446 written out in full, as odd × 5^16446 × 10^-16446: with an odd factor, the
// midpoint between two neighbouring subnormal extended numbers, of some 11500 significant digits.
std::string SubnormalMidpoint(std::uint32_t odd) {
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs{odd};  // base 10^9, the least significant first
    for (int i = 0; i < 16446; ++i) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string chunk = std::to_string(*limb);
        digits += std::string(9 - chunk.size(), '0') + chunk;
    }
    return digits;
}

// Whether a text lies on such a midpoint, a hair below or a hair above it, is told only by its last
// digits: all of them decide.
TEST(StrToFloat, RoundsASubnormalMidpointByAllItsDigits) {
    const std::string threeHalves = SubnormalMidpoint(3), fiveHalves = SubnormalMidpoint(5);
    std::string belowThreeHalves = threeHalves;
    belowThreeHalves.back() = static_cast<char>(belowThreeHalves.back() - 1);  // it ends in a 5
    const struct {
        std::string text;
        std::uint64_t units;  // of the smallest subnormal number, 2^-16445
    } cases[] = {
        {threeHalves + "e-16446", 2},  // to the even neighbour
        {belowThreeHalves + "e-16446", 1},
        {fiveHalves + "e-16446", 2},
        {fiveHalves + "1e-16447", 3},
    };
    for (const auto& c : cases) {
        const long double value = StrToFloat(c.text, kEnglish);
        EXPECT_EQ(value, Extended(c.units, -16445)) << Shown(c.text) << " gave " << Hex(value);
    }
}

// Thousands of digits that the exponent makes up for: the number they write, whatever the exponent
// alone would suggest.
TEST(StrToFloat, ReadsManyDigitsWithTheExponentThatGoesWithThem) {
    const std::string zeros(30000, '0');
    const struct {
        std::string text;
        long double value;
    } cases[] = {
        {"0." + zeros + "47e30002", 47.0L}, {"-0." + zeros + "47e30002", -47.0L},
        {"47" + zeros + "e-30000", 47.0L},  {"4" + zeros + "7e-30000", 40.0L},  // 40 and a little
        {"0." + zeros + "47", 0.0L},
    };
    for (const auto& c : cases) {
        const long double value = StrToFloat(c.text, kEnglish);
        EXPECT_EQ(value, c.value) << Shown(c.text) << " gave " << Hex(value);
    }
}

// The process's C locale may write a comma; the text is still read by the settings alone.
TEST(StrToFloat, ReadsTheSameWhateverTheProcessLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "Russian", "German"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
            commaLocale = true;
            break;
        }
    if (!commaLocale) {
        std::setlocale(LC_NUMERIC, before.c_str());
        GTEST_SKIP() << "no locale here writes a comma";
    }
    const long double point = StrToFloat("3.3", kEnglish), comma = StrToFloat("3,3", kRussian);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(point, kThreePointThree) << Hex(point);
    EXPECT_EQ(comma, kThreePointThree) << Hex(comma);
}

// An empty entry has nothing to quote: the message says that the entry is empty.
TEST(StrToFloat, SaysSoWhenTheEntryIsEmpty) {
    for (const std::string text : {"", "   ", "\t "}) {
        try {
            StrToFloat(text, kRussian);
            FAIL() << '"' << text << "\" was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Поле ввода пусто: введите число") << '"' << text << '"';
        }
    }
}

TEST(StrToFloat, ShortensAVeryLongTextInItsMessage) {
    const std::string text(10000, 'x');
    try {
        StrToFloat(text, kEnglish);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_LT(e.Message().size(), 200u);
        EXPECT_NE(e.Message().find("…"), std::string::npos);
    }
}

}  // namespace
