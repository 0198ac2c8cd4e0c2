// FLTK's global options once set at start-up: each as FLTK 1.3 documents its default, and asking
// for them reads and writes no preference file, neither in the user's home nor in /etc/fltk.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <stdlib.h>

#include <filesystem>

#include "FltkInternals.h"

namespace {

namespace fs = std::filesystem;

struct OptionDefault {
    Fl::Fl_Option option;
    const char* name;
    bool on;
};

// From Fl::option's documentation: a user with no preference files has these.
constexpr OptionDefault kDefaults[] = {
    {Fl::OPTION_ARROW_FOCUS, "OPTION_ARROW_FOCUS", false},    {Fl::OPTION_VISIBLE_FOCUS, "OPTION_VISIBLE_FOCUS", true},
    {Fl::OPTION_DND_TEXT, "OPTION_DND_TEXT", true},           {Fl::OPTION_SHOW_TOOLTIPS, "OPTION_SHOW_TOOLTIPS", true},
    {Fl::OPTION_FNFC_USES_GTK, "OPTION_FNFC_USES_GTK", true},
};

TEST(FltkOptions, HoldFltksDefaultsAndTouchNoPreferenceFile) {
    char home[] = "/tmp/quarvel-home-XXXXXX";
    ASSERT_NE(mkdtemp(home), nullptr);
    // FLTK finds the user's preference files through HOME, at each look.
    ASSERT_EQ(setenv("HOME", home, 1), 0);
    const fs::path systemFiles = "/etc/fltk/fltk.org";
    const bool systemFilesBefore = fs::exists(systemFiles);

    FixFltkOptionsAtTheirDefaults();
    for (const OptionDefault& d : kDefaults) EXPECT_EQ(Fl::option(d.option), d.on) << d.name;
    // The old way of asking, as FLTK's widgets do.
    EXPECT_EQ(Fl::visible_focus(), 1);
    EXPECT_EQ(Fl::dnd_text_ops(), 1);

    EXPECT_TRUE(fs::is_empty(home)) << "FLTK wrote its preferences under " << home;
    EXPECT_EQ(fs::exists(systemFiles), systemFilesBefore) << "FLTK wrote its preferences under " << systemFiles;
    fs::remove_all(home);
}

}  // namespace
