// What a single-line box keeps of text handed to it from outside (a paste, an assistive
// technology): the first line, no control characters, no broken UTF-8, at most so many characters.
#include "PastedLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct Case {
    const char* what;
    std::string given;
    std::size_t max;
    std::string kept;
};

const Case cases[] = {
    {"plain text", "47", 10, "47"},
    {"the first of several lines", "47\nsecond\nthird", 10, "47"},
    {"a line ended by CR LF", "4,7\r\nnext", 10, "4,7"},
    {"a line ended by CR alone", "4,7\rnext", 10, "4,7"},
    {"an empty first line", "\nsecond", 10, ""},
    {"C0 controls and DEL",
     "\x01"
     "4\x1b"
     "7\x7f\t",
     10, "47"},
    {"C1 controls",
     "4\xc2\x85\xc2\x9f"
     "7",
     10, "47"},
    {"a no-break space is text",
     "4\xc2\xa0"
     "7",
     10,
     "4\xc2\xa0"
     "7"},
    {"right-to-left marks are text",
     "\xe2\x80\x8f"
     "47\xe2\x80\x8e",
     10,
     "\xe2\x80\x8f"
     "47\xe2\x80\x8e"},
    {"bytes that are no UTF-8",
     "4\xff\xc3"
     "7\xe2\x82",
     10, "47"},
    {"cut at the limit, counted in characters", "Сопротивление", 5, "Сопро"},
    {"a megabyte", std::string(1 << 20, '9'), 1000, std::string(1000, '9')},
};

TEST(PastedLine, KeepsTheFirstLineOfTextAsAPasteDoes) {
    for (const Case& c : cases) EXPECT_EQ(PastedLine(c.given, c.max), c.kept) << c.what;
}
}  // namespace
