// The built program's menu bar from the keyboard alone, as a person without a mouse uses it: F10 or
// Alt enters the bar, the arrows move, Enter, Space or Down act, Escape steps back. Driven with
// xdotool's real keys, read from the window's pixels and from the process.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "RunningProgram.h"

namespace {

using namespace running_program;

constexpr std::uint32_t kHighlight = 0x000080;  // the bar's and the list's navy selection

// Whether the highlight's navy is the ground of `p` around x, y: most of the pixels 12 either way.
bool HighlightedAround(const Pixels& p, int x, int y) {
    int navy = 0, all = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -12; dx <= 12; ++dx, ++all) navy += p.At(x + dx, y + dy) == kHighlight;
    return navy * 2 > all;
}

class MenuKeysTest : public RunningProgram {
protected:
    // "type:TEXT" types TEXT into the window as it stands; "key:K1 K2" presses those keys.
    void Do(const std::string& step) {
        if (step.rfind("type:", 0) == 0) {
            TypeAsItStands(step.substr(5));
            return;
        }
        std::vector<std::string> args = {"windowfocus", "--sync", std::to_string(window_), "key", "--delay", "40"};
        const std::string keys = step.substr(4);
        std::istringstream names(keys);
        for (std::string key; names >> key;) args.push_back(key);
        ASSERT_TRUE(Xdotool(args)) << "xdotool could not press " << keys;
    }

    // The bar's items the keyboard highlights now, as a string of '1' (highlighted) and '0'.
    std::string BarHighlights() {
        const Pixels bar = screen_.Read(window_, 0, 0, kClientWidth, kMenuBarHeight);
        std::string seen;
        for (int centre : menuItemCentres_) seen += HighlightedAround(bar, centre, kMenuBarHeight / 2) ? '1' : '0';
        return seen;
    }
    bool BarShows(const std::string& highlights) {
        return WaitUntil([&] { return BarHighlights() == highlights; });
    }

    // The open drop-down list: the tallest unmanaged menu window (a click shows the item's title in
    // a window of its own as well).
    std::optional<Window> OpenList() {
        std::optional<Window> list;
        WaitUntil([&] {
            int tallest = 0;
            for (Window w : screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_MENU"))
                if (const int h = screen_.Size(w).second; h > tallest) tallest = h, list = w;
            return list.has_value();
        });
        return list;
    }
    bool ListGone() {
        return WaitUntil([this] { return screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_MENU").empty(); });
    }
    // The rows of the list that show the highlight, by the middle of their height: the list's
    // rows are alike, so the row index is the highlight's middle over the row height.
    std::optional<int> HighlightMiddle(Window list) {
        const auto [width, height] = screen_.Size(list);
        const Pixels p = screen_.Read(list, 0, 0, width, height);
        int top = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            if (p.At(40, y) == kHighlight) {
                if (top < 0) top = y;
                bottom = y;
            }
        if (top < 0) return std::nullopt;
        return (top + bottom) / 2;
    }
};

// ---- Paths through the bar: what the keys typed end in ----

enum class Outcome { Results, Warning, ErrorBox, Exit };

struct KeyPath {
    const char* name;
    std::vector<std::string> steps;
    Outcome outcome;
};

// "+47" calculates only where the keys left the entry as it was: typed into the bar it would be lost
// (the "0" stays, and shows the warning), and with the "0" no longer selected it would make "0+47",
// which is no number.
const KeyPath kPaths[] = {
    {"F10ThenEnter", {"type:47", "key:F10 Return"}, Outcome::Results},
    {"AltThenEnter", {"type:47", "key:alt Return"}, Outcome::Results},
    {"SpaceChooses", {"type:47", "key:F10 space"}, Outcome::Results},
    {"LeftGoesRoundTheBar", {"type:47", "key:F10 Left Left Left Return"}, Outcome::Results},
    {"RightGoesRoundTheBar", {"type:47", "key:F10 Right Right Right Return"}, Outcome::Results},
    {"RightThenEnterExits", {"key:F10 Right Return"}, Outcome::Exit},
    {"AltLeftLeftEnterExits", {"key:alt Left Left Return"}, Outcome::Exit},
    {"EscapeLeavesTheBar", {"key:F10 Escape", "type:+47", "key:F10 Return"}, Outcome::Results},
    {"F10AgainLeavesTheBar", {"key:F10 F10", "type:+47", "key:F10 Return"}, Outcome::Results},
    {"AltAgainLeavesTheBar", {"key:alt alt", "type:+47", "key:alt Return"}, Outcome::Results},
    // The caret stays before the 5: "-5" is out of range; "5-" would be no number.
    {"TheCaretStaysWhereItWas", {"type:5", "key:Home F10 Escape", "type:-", "key:F10 Return"}, Outcome::Warning},
    // In the About list: Escape goes back to the bar (Left then reaches Exit), a second Escape
    // leaves it; Left and Right go on along the bar; Enter closes it and does nothing more; F10
    // leaves at once.
    {"EscapeClosesTheListOnly", {"key:F10 Left Down Escape Left Return"}, Outcome::Exit},
    {"EscapeTwiceLeavesTheBar", {"key:F10 Left Down Escape Escape", "type:+47", "key:F10 Return"}, Outcome::Results},
    {"LeftInTheListGoesAlongTheBar", {"key:F10 Left space Left Return"}, Outcome::Exit},
    {"RightInTheListGoesAlongTheBar", {"type:47", "key:F10 Left Return Right Return"}, Outcome::Results},
    {"EnterInTheListOnlyCloses", {"key:F10 Left Down Down Return", "type:+47", "key:F10 Return"}, Outcome::Results},
    {"F10InTheListLeavesTheBar", {"key:F10 Left Down F10", "type:+47", "key:F10 Return"}, Outcome::Results},
    // An error raised from the keyboard is reported as from a click.
    {"ErrorFromTheKeyboard", {"type:abc", "key:F10 Return"}, Outcome::ErrorBox},
};

void PrintTo(const KeyPath& path, std::ostream* out) { *out << path.name; }

class MenuKeyPath : public MenuKeysTest, public testing::WithParamInterface<KeyPath> {};

TEST_P(MenuKeyPath, EndsAsTheKeysSay) {
    for (const std::string& step : GetParam().steps) ASSERT_NO_FATAL_FAILURE(Do(step));
    switch (GetParam().outcome) {
    case Outcome::Results:
        EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()) && WarningHidden(); }))
            << "the results should be filled";
        EXPECT_FALSE(ErrorBox().has_value()) << "no error should be reported";
        break;
    case Outcome::Warning:
        EXPECT_TRUE(WaitUntil([this] { return WarningShown(); })) << "the warning should show";
        EXPECT_FALSE(ErrorBox().has_value()) << "no error should be reported";
        break;
    case Outcome::ErrorBox: {
        std::optional<Window> box;
        ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()).has_value(); })) << "the error box should open";
        ASSERT_TRUE(Xdotool({"key", "Return"}));
        EXPECT_TRUE(WaitUntil([this] { return !ErrorBox(); })) << "Enter should close the error box";
        EXPECT_TRUE(program_->Running());
        break;
    }
    case Outcome::Exit: {
        const auto status = program_->WaitForExit(milliseconds(2000));
        ASSERT_TRUE(status.has_value()) << "Exit should end the program within 2 s";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, MenuKeyPath, testing::ValuesIn(kPaths), [](const auto& test) {
    return std::string(test.param.name);
});

// ---- What the keyboard shows ----

// The bar shows the item the keyboard is on, as a click shows the item it opens, and nothing once
// the keyboard has left it.
TEST_F(MenuKeysTest, TheBarShowsTheItemTheKeyboardIsOn) {
    ASSERT_TRUE(BarShows("000"));
    Do("key:F10");
    EXPECT_TRUE(BarShows("100")) << BarHighlights();
    Do("key:Right");
    EXPECT_TRUE(BarShows("010")) << BarHighlights();
    Do("key:Left Left");
    EXPECT_TRUE(BarShows("001")) << BarHighlights();
    Do("key:Escape");
    EXPECT_TRUE(BarShows("000")) << BarHighlights();
}

// The keyboard drops the About list where a click drops it, with its first row highlighted; Down
// and Up move the highlight a row at a time.
TEST_F(MenuKeysTest, TheListDropsWhereAClickDropsItAndTheArrowsMoveInIt) {
    ClickMenuItem(2);
    const std::optional<Window> clicked = OpenList();
    ASSERT_TRUE(clicked.has_value()) << "a click should drop the About list";
    const x_screen::Rect byClick = screen_.Bounds(*clicked);
    Do("key:Escape");
    ASSERT_TRUE(ListGone());

    Do("key:F10 Left Down");
    const std::optional<Window> list = OpenList();
    ASSERT_TRUE(list.has_value()) << "Down should drop the About list";
    const x_screen::Rect byKeys = screen_.Bounds(*list);
    EXPECT_EQ(byKeys.x, byClick.x);
    EXPECT_EQ(byKeys.y, byClick.y);
    EXPECT_EQ(byKeys.w, byClick.w);
    EXPECT_EQ(byKeys.h, byClick.h);
    EXPECT_TRUE(BarShows("001")) << "the bar should show which item's list is open";

    std::optional<int> first;
    ASSERT_TRUE(WaitUntil([&] { return (first = HighlightMiddle(*list)).has_value(); }))
        << "a row should be highlighted";
    EXPECT_LT(*first, byKeys.h / 5) << "the first of the five rows should be highlighted";
    Do("key:Down Down");
    std::optional<int> third;
    ASSERT_TRUE(WaitUntil([&] { return (third = HighlightMiddle(*list)) && *third > *first; }));
    Do("key:Up");
    std::optional<int> second;
    ASSERT_TRUE(WaitUntil([&] { return (second = HighlightMiddle(*list)) && *second < *third; }));
    EXPECT_EQ(*third - *second, *second - *first) << "Down twice then Up should stand on the second row";
    Do("key:Escape Escape");
    EXPECT_TRUE(ListGone());
    EXPECT_TRUE(BarShows("000"));
}

// A click elsewhere leaves the bar, and the entry takes the keys again as it had them.
TEST_F(MenuKeysTest, AClickElsewhereLeavesTheBar) {
    Do("key:F10");
    ASSERT_TRUE(BarShows("100"));
    const designed_layout::Bounds lastResult = ResultPlace(kResultLabels.size() - 1);
    ASSERT_TRUE(Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(lastResult.left + 60),
                         std::to_string(kMenuBarHeight + lastResult.top + 40), "click", "1"}));
    EXPECT_TRUE(BarShows("000"));
    Do("key:End BackSpace");
    Do("type:47");
    Do("key:F10 Return");
    EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()) && WarningHidden(); }))
        << "47 typed after the click should calculate";
}

}  // namespace
