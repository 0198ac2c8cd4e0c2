#pragma once

// The built program as a person uses it: started as its own process in a real X server, driven
// with xdotool (keys and mouse through the server) and read back from the pixels of its window.
// Include it after gtest: Xlib's macros (None, Bool) would break gtest's headers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "DesignedLayout.h"
#include "MenuGeometry.h"
#include "QuarvelProcess.h"
#include "XScreen.h"

namespace running_program {

using child_process::Xdotool;
using x_screen::Pixels;

// The window's client area, menu bar included, as designed; the controls sit in client
// coordinates below the menu bar.
constexpr int kMenuBarHeight = 20;
constexpr int kClientWidth = 668;
constexpr int kClientHeight = 348;
// Places of the controls, from the main window's layout (read when first asked for: the embedded
// files are there only once the program has started).
using designed_layout::BoundsOf;
using designed_layout::kResultLabels;
inline designed_layout::Bounds ResultPlace(std::size_t row) { return BoundsOf(kResultLabels.at(row)); }
using designed_layout::WindowLeft;
using designed_layout::WindowTop;
// An empty result keeps its designed width.
inline int EmptyResultWidth() { return ResultPlace(0).width; }
// The schematic's frame, to the right of the results: they never reach it.
inline int ResultRightLimit() { return BoundsOf("Bevel1").left; }
// The error box's OK button: 75 × 23, centred, 12 pixels above the box's bottom edge.
constexpr int kBoxMargin = 12, kBoxButtonHeight = 23;

constexpr std::uint32_t kNavy = 0x000080, kLime = 0x00ff00, kRed = 0xff0000;

// The running program, its main window and the x of each menu bar item's centre.
class RunningProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_.Open()) << "the test has no X display";
        ASSERT_TRUE(screen_.WindowsTitled(kTitle).empty()) << "a window titled Quarvel is left from before";
        program_.emplace(screen_, Command(), ProgramEnvironment());
        ASSERT_TRUE(program_->Started()) << "quarvel did not start";
        window_ = program_->WaitForMainWindow();
        ASSERT_NE(window_, 0u) << "no window titled Quarvel appeared";
        // Label1's lime ground shows once the window has drawn itself.
        ASSERT_TRUE(WaitUntil([this] { return ClientPixel(BoundsOf("Label1").left, BoundsOf("Label1").top) == kLime; }))
            << "the window did not draw Label1's lime ground";
        FindMenuItems();
        ASSERT_EQ(menuItemCentres_.size(), 3u) << "the menu bar should show three items";
    }

    void TearDown() override {
        program_.reset();  // which fails the test on a report it did not take
    }

    // How the program is started, and with what environment: as it is, with this process's.
    virtual std::vector<std::string> Command() { return ProgramCommand(); }
    virtual std::vector<std::string> ProgramEnvironment() { return child_process::Environment(); }

    std::uint32_t ClientPixel(int x, int y) {
        const Pixels p = screen_.Read(window_, x, kMenuBarHeight + y, 1, 1);
        return p.rgb.empty() ? 0x1000000 : p.rgb.front();
    }

    // The menu bar draws each item's glyph and caption on the bar's ground, the items' labels the
    // bar's padding apart at least, words within an item a few pixels apart; runs of drawn columns
    // separated by more ground columns than that are the items.
    void FindMenuItems() {
        constexpr int kItemGap = menu_geometry::kBarItemPadding - 6;
        const Pixels bar = screen_.Read(window_, 0, 0, kClientWidth, kMenuBarHeight);
        ASSERT_FALSE(bar.rgb.empty()) << "the menu bar could not be read";
        const std::uint32_t ground = bar.At(2, kMenuBarHeight / 2);
        int runStart = -1, lastInk = -100;
        auto closeRun = [&] {
            if (runStart >= 0) menuItemCentres_.push_back((runStart + lastInk) / 2);
        };
        for (int x = 0; x < bar.width; ++x) {
            bool ink = false;
            for (int y = 1; y < bar.height - 1; ++y) ink = ink || bar.At(x, y) != ground;
            if (!ink) continue;
            if (x - lastInk > kItemGap) {
                closeRun();
                runStart = x;
            }
            lastInk = x;
        }
        closeRun();
    }

    // Types `text` into the window as it stands: the entry box holds the focus.
    void TypeAsItStands(const std::string& text) {
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", std::to_string(window_), "type", "--delay", "20", "--", text}))
            << "xdotool could not type " << text;
    }

    // Selects the entry box's text and types `text` over it.
    void Type(const std::string& text) {
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", std::to_string(window_), "key", "--clearmodifiers", "ctrl+a",
                             "type", "--delay", "20", "--", text}))
            << "xdotool could not type " << text;
    }

    void ClickMenuItem(std::size_t item) {
        ASSERT_TRUE(
            Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(menuItemCentres_.at(item)),
                     std::to_string(kMenuBarHeight / 2), "click", "1"}))
            << "xdotool could not click menu item " << item;
    }
    void Calculate() { ClickMenuItem(0); }

    // Width of result label `row`: the columns from its left edge up to the first all-navy one.
    int ResultWidth(std::size_t row) {
        const designed_layout::Bounds result = ResultPlace(row);
        const int width = ResultRightLimit() - result.left;
        const Pixels p = screen_.Read(window_, result.left, kMenuBarHeight + result.top, width, result.height);
        if (p.rgb.empty()) return -1;
        for (int x = 0; x < width; ++x) {
            bool navy = true;
            for (int y = 0; y < result.height; ++y) navy = navy && p.At(x, y) == kNavy;
            if (navy) return x;
        }
        return width;
    }
    bool AllResultsWiderThan(int width) {
        for (std::size_t row = 0; row < kResultLabels.size(); ++row)
            if (ResultWidth(row) <= width) return false;
        return true;
    }
    // The band of the seven result labels, to compare before and after.
    Pixels Results() {
        const designed_layout::Bounds first = ResultPlace(0), last = ResultPlace(kResultLabels.size() - 1);
        return screen_.Read(window_, first.left, kMenuBarHeight + first.top, ResultRightLimit() - first.left,
                            last.Bottom() - first.top);
    }

    // Share of the warning's area that is red: most of it when shown, none when hidden.
    double WarningRedShare() {
        const designed_layout::Bounds warning = BoundsOf(designed_layout::kWarningLabel);
        const Pixels p =
            screen_.Read(window_, warning.left, kMenuBarHeight + warning.top, warning.width, warning.height);
        if (p.rgb.empty()) return -1;
        std::size_t red = 0;
        for (std::uint32_t c : p.rgb) red += c == kRed;
        return static_cast<double>(red) / static_cast<double>(p.rgb.size());
    }
    bool WarningShown() { return WarningRedShare() > 0.5; }
    bool WarningHidden() { return WarningRedShare() == 0.0; }

    // The point of the screen at client coordinates x, y of the main window.
    std::pair<int, int> OnScreen(int x, int y) {
        const x_screen::Rect client = screen_.Bounds(window_);
        return {client.x + x, client.y + kMenuBarHeight + y};
    }
    void MovePointer(std::pair<int, int> p) {
        ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(p.first), std::to_string(p.second)}));
    }
    // The hints on the screen.
    std::vector<Window> Tooltips() { return screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_TOOLTIP"); }

    std::optional<Window> ErrorBox() { return program_->ErrorBox(); }

    // Clicks the error box's OK button.
    void ClickOk(Window box) {
        const auto [width, height] = screen_.Size(box);
        ASSERT_TRUE(Xdotool({"mousemove", "--window", std::to_string(box), std::to_string(width / 2),
                             std::to_string(height - kBoxMargin - kBoxButtonHeight / 2), "click", "1"}))
            << "xdotool could not click OK";
    }

    x_screen::Screen screen_;
    std::optional<QuarvelProcess> program_;
    Window window_ = 0;
    std::vector<int> menuItemCentres_;
};

}  // namespace running_program
