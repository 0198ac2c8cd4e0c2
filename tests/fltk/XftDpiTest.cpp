#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "XftDpi.h"

namespace {
const std::optional<std::string> kNone;

// The resource database's text, as desktops and xrdb put it on the root window.
TEST(XftDpiResource, IsReadAsXftReadsIt) {
    struct Case {
        const char* resources;
        std::optional<std::string> dpi;
    };
    const Case cases[] = {
        {nullptr, kNone},
        {"", kNone},
        {"Xft.dpi:\t192\n", "192"},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", "144"},
        {"Xcursor.size:\t48\n", kNone},
        {"! a comment\nXft.dpi: 120\n", "120"},
        {"*dpi:\t168\n", "168"},                   // a wider line that Xft.dpi falls under
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", "192"},  // the last line of a name holds
        {"Xft.dpi:\tabc\n", "abc"},                // read as written; whether it makes sense is decided later
        {"Xft.dpix:\t192\nXXft.dpi:\t192\n", kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(XftDpiResource(c.resources), c.dpi) << (c.resources ? c.resources : "null");
}

}  // namespace
