// What messages quote of a text: the layout reader's errors, the entry's conversion error and the
// density lines all cut long text the same way.
#include <gtest/gtest.h>

#include <string>

#include "Utf8.h"

namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(Abbreviated, CountsCharactersAndNeverCutsOneInTwo) {
    struct Case {
        std::string text;
        std::size_t maxCharacters;
        std::string expected;
    };
    const Case cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc…"},
        {Repeat("ж", 5), 5, Repeat("ж", 5)},
        {Repeat("ж", 6), 5, Repeat("ж", 5) + "…"},
        {"ab€𝄞xyz", 4, "ab€𝄞…"},
        // A byte that is no UTF-8 counts as one character, and is kept as it is.
        {"a\xFF\x80"
         "bc",
         3, "a\xFF\x80…"},
        {Repeat("x", 1000), 40, Repeat("x", 40) + "…"},
    };
    for (const Case& c : cases) EXPECT_EQ(Abbreviated(c.text, c.maxCharacters), c.expected) << c.text;
}

}  // namespace
