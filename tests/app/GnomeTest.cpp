// The built program on GNOME on Wayland, Debian's default session: an X11 program of the
// compositor's Xwayland (tests/support/with-gnome), under mutter alone and under GNOME Shell. There
// the window manager is not held back by a server grab: it reads a new window as soon as it maps, so
// the window must ask for its place before then, as it does on every other desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "RunningProgram.h"

namespace {

using namespace running_program;
using GnomeTest = RunningProgram;

// Processes that keep the processor busy while they live, as other programs on a loaded machine do:
// the window manager then answers late, and a window that asks for its place too late gets another.
// Twice as many as the machine has cores: each core has more to do than it can.
class BusyLoops {
public:
    static int TwiceTheCores() { return 2 * static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }

    explicit BusyLoops(int count) {
        for (int i = 0; i < count; ++i)
            loops_.push_back(std::make_unique<Child>(
                std::vector<std::string>{"sh", "-c", "while :; do :; done"}, child_process::Environment()));
    }

private:
    std::vector<std::unique_ptr<Child>> loops_;
};

// Twenty starts on a machine busier than its cores: every time the frame's outer corner stands
// where the window was designed, with the title bar the window manager drew above the window.
TEST(GnomePlacement, EveryStartPutsTheFrameWhereTheWindowWasDesigned) {
    x_screen::Screen screen;
    ASSERT_TRUE(screen.Open()) << "the test has no X display";
    const BusyLoops busy(BusyLoops::TwiceTheCores());
    constexpr int kStarts = 20;
    std::vector<std::string> misplaced;
    for (int start = 1; start <= kStarts; ++start) {
        QuarvelProcess program(screen, ProgramCommand(), child_process::Environment());
        ASSERT_TRUE(program.Started());
        const Window window = program.WaitForMainWindow();
        ASSERT_TRUE(window != 0 && WaitUntil([&] {
                        return screen.Viewable(window) && !screen.Cardinals(window, "_NET_FRAME_EXTENTS").empty();
                    }))
            << "start " << start << ": no framed window titled Quarvel appeared";
        // Where the frame first stands is where it stays: nothing moves a window once placed.
        x_screen::Rect frame;
        const bool placed = WaitUntil(
            [&] {
                frame = screen.FrameBounds(window);
                return frame.x == WindowLeft() && frame.y == WindowTop();
            },
            milliseconds(3000));
        if (!placed)
            misplaced.push_back("start " + std::to_string(start) + ": frame at " + std::to_string(frame.x) + "," +
                                std::to_string(frame.y));
        EXPECT_GT(screen.Bounds(window).y, frame.y) << "start " << start << ": no title bar above the window";
    }
    EXPECT_TRUE(misplaced.empty()) << testing::PrintToString(misplaced);
}

// What a user does first, through to the end: 47 calculated, a mistyped entry and its error box,
// the next calculation, and Exit with code 0.
TEST_F(GnomeTest, CalculatesReportsAnErrorAndExits) {
    Type("47");
    Calculate();
    ASSERT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()); })) << "47 should fill the results";
    const Pixels before = Results();

    Type("abc");
    Calculate();
    std::optional<Window> box;
    ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()).has_value() && screen_.Viewable(*box); }))
        << "abc should open the error box";
    ClickOk(*box);
    ASSERT_TRUE(WaitUntil([this] { return !ErrorBox(); })) << "OK should close the error box";
    EXPECT_TRUE(WaitUntil([&] { return Results() == before; })) << "the error must leave the results as they were";

    ClickMenuItem(1);
    const auto status = program_->WaitForExit(milliseconds(5000));
    ASSERT_TRUE(status.has_value()) << "Exit should end the program";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
