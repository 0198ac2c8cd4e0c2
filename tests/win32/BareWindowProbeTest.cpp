// The probe read against a window whose every part is known: the bare Win32 window
// (bench/startup/BareWin32Window.cpp), run under Wine with a window manager and driven with real
// clicks and keys. Each test starts the window anew. Runs in a Wine session
// (tests/win32/wine-session --wm), which gives Wine's loader in WINE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Win32Probe.h"

namespace {

using child_process::Child;
using child_process::WaitUntil;
using child_process::Xdotool;
using std::chrono::milliseconds;
using win32_probe::Control;
using win32_probe::Probe;
using win32_probe::Rect;

const std::string kBin = QUARVEL_WIN32_BIN;
constexpr milliseconds kWineStart{30000};            // the first window of a session starts Wine's desktop too
constexpr unsigned long kVisibleStyle = 0x10000000;  // WS_VISIBLE

bool Click(const Rect& r) {
    return Xdotool({"mousemove", std::to_string(r.CentreX()), std::to_string(r.CentreY()), "click", "1"});
}

// The resident peak of the Unix process that runs the Windows program, in bytes: the wine64
// loader started under `timeout`, the child of `parent`.
unsigned long long UnixPeak(pid_t parent) {
    std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    pid_t loader = 0;
    children >> loader;
    std::ifstream status("/proc/" + std::to_string(loader) + "/status");
    for (std::string word; status >> word;) {
        if (word != "VmHWM:") continue;
        unsigned long long kib = 0;
        status >> kib;
        return kib * 1024;
    }
    return 0;
}

class BareWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("WINEPREFIX")) << "run it in a Wine session (tests/win32/wine-session)";
        ASSERT_TRUE(program_.Started());
        ASSERT_TRUE(probe_.WaitForReadyWindow("bare", kWineStart, window_))
            << "the bare window did not show with the focus in its entry box";
    }

    const Probe probe_ = Probe::InSession(kBin);
    Child program_{{win32_probe::SessionWine(), kBin + "/quarvel_bare_win32_window.exe"}, child_process::Environment()};
    win32_probe::Window window_;
};

TEST_F(BareWindow, ListsTheWindowWithItsClientBelowTheMenuBar) {
    EXPECT_EQ(window_.className, "BareWin32Window");
    EXPECT_EQ(window_.state, "normal");
    const win32_probe::Menu menu = probe_.MenuOf(window_.handle);
    ASSERT_TRUE(menu.bar);
    // The menu bar and the client area together are 668 x 348, the bar on top.
    EXPECT_EQ(window_.client.Width(), 668);
    EXPECT_EQ(menu.bar->Width(), 668);
    // Wine places the bar's rectangle a pixel below the rows it is drawn in (its items' too).
    EXPECT_NEAR(menu.bar->bottom, window_.client.top, 1);
    EXPECT_EQ(menu.bar->Height() + window_.client.Height(), 348);
    EXPECT_EQ(menu.bar->left, window_.client.left);
    // The whole window holds both.
    EXPECT_LE(window_.window.left, menu.bar->left);
    EXPECT_LE(window_.window.top, menu.bar->top);
    EXPECT_GE(window_.window.right, window_.client.right);
    EXPECT_GE(window_.window.bottom, window_.client.bottom);
}

TEST_F(BareWindow, ReadsEachControlInZOrder) {
    struct Expected {
        std::string className;
        int id;
        std::vector<std::string> flags;
        Rect rect;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {"Static",
         101,
         {"visible", "left", "noprefix"},
         {16, 16, 341, 29},
         "Сопротивление резисторов R1 и R3 (при условии R1 = R3), кОм"},
        {"Edit", 102, {"visible", "tabstop", "clientedge", "left", "autohscroll"}, {359, 10, 472, 31}, "0"},
    };
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    ASSERT_EQ(controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].className);
        const Control& control = controls[i];
        EXPECT_EQ(control.z, static_cast<int>(i));
        EXPECT_EQ(control.className, expected[i].className);
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.flags.names, expected[i].flags);
        EXPECT_EQ(control.rect, expected[i].rect);
        EXPECT_EQ(control.fontHeight, -11);
        EXPECT_EQ(control.fontFace, "MS Sans Serif");
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_NE(control.style & kVisibleStyle, 0u);
    }
}

TEST_F(BareWindow, ReadsTheMenuAndOpensItsListWhereItSaysTheItemIs) {
    const win32_probe::Menu closed = probe_.MenuOf(window_.handle);
    struct Expected {
        std::string path;
        std::optional<int> id;
        std::vector<std::string> flags;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {"0", 1, {}, "Рассчитать!"},
        {"1", 2, {}, "Выход из программы"},
        {"2", std::nullopt, {"popup"}, "О программе"},
        {"2.0", 3, {}, "Параметры темброблока"},
    };
    ASSERT_EQ(closed.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(closed.items[i].path, expected[i].path);
        EXPECT_EQ(closed.items[i].id, expected[i].id);
        EXPECT_EQ(closed.items[i].flags.names, expected[i].flags);
        EXPECT_EQ(closed.items[i].text, expected[i].text);
    }
    // Along the bar, left to right, each on it; the list's item has no place while it is closed.
    int left = closed.bar->left;
    for (const char* path : {"0", "1", "2"}) {
        SCOPED_TRACE(path);
        const auto& rect = closed.Item(path)->rect;
        ASSERT_TRUE(rect);
        EXPECT_GE(rect->left, left);
        EXPECT_GE(rect->top, closed.bar->top);
        EXPECT_LE(rect->bottom, closed.bar->bottom);
        left = rect->right;
    }
    EXPECT_FALSE(closed.Item("2.0")->rect);

    ASSERT_TRUE(Click(*closed.Item("2")->rect));
    win32_probe::Menu open;
    ASSERT_TRUE(WaitUntil([&] {
        open = probe_.MenuOf(window_.handle);
        return open.Item("2.0")->rect.has_value();
    })) << "the list did not open under О программе";
    EXPECT_TRUE(open.Item("2")->flags.Has("hilite"));
    EXPECT_GE(open.Item("2.0")->rect->top, closed.bar->bottom - 1);
    // (Windows also says popupmenumode while a list is open; Wine 8 does not.)
    EXPECT_TRUE(probe_.FocusOf(window_.handle).flags.Has("menumode"));

    ASSERT_TRUE(Xdotool({"key", "Escape", "Escape"}));
    ASSERT_TRUE(WaitUntil([&] { return !probe_.FocusOf(window_.handle).flags.Has("menumode"); }));
    EXPECT_FALSE(probe_.MenuOf(window_.handle).Item("2.0")->rect);
}

TEST_F(BareWindow, FollowsTheFocusAndTheEntrysSelection) {
    const win32_probe::Focus start = probe_.FocusOf(window_.handle);
    EXPECT_EQ(start.id, 102);
    EXPECT_EQ(start.active, window_.handle);
    EXPECT_EQ(start.selection, std::pair(0, 1));  // the "0" selected, so that typing replaces it
    ASSERT_TRUE(start.caret);
    EXPECT_EQ(start.caret->first, start.focus);

    ASSERT_TRUE(Xdotool({"type", "--delay", "50", "47,5"}));
    ASSERT_TRUE(WaitUntil([&] { return probe_.Controls(window_.handle)[1].text == "47,5"; }));
    EXPECT_EQ(probe_.FocusOf(window_.handle).selection, std::pair(4, 4));
    ASSERT_TRUE(Xdotool({"key", "shift+Home"}));
    ASSERT_TRUE(WaitUntil([&] { return probe_.FocusOf(window_.handle).selection == std::pair(0, 4); }));
}

TEST_F(BareWindow, ReadsTheMessageBoxItsWindowOwns) {
    EXPECT_TRUE(probe_.MessageBoxes(window_.handle).empty());
    // A backslash goes through the probe's escapes and back.
    ASSERT_TRUE(Xdotool({"type", "--delay", "50", "1\\2"}));
    const win32_probe::Menu menu = probe_.MenuOf(window_.handle);
    ASSERT_TRUE(Click(*menu.Item("0")->rect));

    std::vector<win32_probe::MessageBox> boxes;
    ASSERT_TRUE(WaitUntil([&] {
        boxes = probe_.MessageBoxes(window_.handle);
        return !boxes.empty();
    })) << "Calculate opened no message box";
    ASSERT_EQ(boxes.size(), 1u);
    const win32_probe::MessageBox& box = boxes[0];
    EXPECT_EQ(box.title, "bare");
    EXPECT_EQ(box.text, std::vector<std::string>{"1\\2"});
    EXPECT_EQ(box.icon, "stop");
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].id, 1);  // IDOK
    EXPECT_TRUE(box.buttons[0].isDefault);
    EXPECT_EQ(box.buttons[0].text, "OK");
    const win32_probe::Focus inBox = probe_.FocusOf(box.handle);
    EXPECT_EQ(inBox.className, "Button");
    EXPECT_EQ(inBox.id, 1);
    EXPECT_EQ(inBox.active, box.handle);

    ASSERT_TRUE(Click(box.buttons[0].rect));
    ASSERT_TRUE(WaitUntil([&] { return probe_.MessageBoxes(window_.handle).empty(); }));
    EXPECT_EQ(probe_.FocusOf(window_.handle).id, 102);
}

TEST_F(BareWindow, TellsTheWindowMinimisedAndBack) {
    ASSERT_TRUE(Xdotool({"search", "--name", "^bare$", "windowminimize"}));
    ASSERT_TRUE(WaitUntil([&] { return probe_.Windows("bare").at(0).state == "minimised"; }));
    EXPECT_EQ(probe_.FocusOf(window_.handle).focus, "0x0");

    ASSERT_TRUE(Xdotool({"search", "--name", "^bare$", "windowactivate"}));
    ASSERT_TRUE(WaitUntil([&] { return probe_.Windows("bare").at(0).state == "normal"; }));
    EXPECT_EQ(probe_.Windows("bare").at(0).client, window_.client);
    ASSERT_TRUE(WaitUntil([&] { return probe_.FocusOf(window_.handle).id == 102; }))
        << "the entry did not take the focus back";
}

TEST_F(BareWindow, ExitFromTheMenuClosesTheWindow) {
    ASSERT_TRUE(Click(*probe_.MenuOf(window_.handle).Item("1")->rect));
    EXPECT_TRUE(WaitUntil([&] { return probe_.Windows("bare").empty(); }));
    EXPECT_TRUE(program_.WaitForExit(milliseconds(10000)));
    EXPECT_TRUE(program_.Succeeded());
}

TEST_F(BareWindow, TellsTheDensityAndThePeakOfTheProcess) {
    const win32_probe::Dpi dpi = probe_.DpiOf(window_.handle);
    EXPECT_EQ(dpi.dpi, 96);
    EXPECT_EQ(dpi.systemDpi, 96);
    EXPECT_FALSE(dpi.awareness.empty());

    // The peak working set is the Unix process's resident peak: read before it, it is at most that.
    const win32_probe::Memory memory = probe_.MemoryOf(window_.pid);
    const unsigned long long unixPeak = UnixPeak(program_.Pid());
    EXPECT_GT(memory.workingSet, 1u << 20);
    EXPECT_GE(memory.peakWorkingSet, memory.workingSet);
    EXPECT_LE(memory.peakWorkingSet, unixPeak);
    EXPECT_GT(memory.peakWorkingSet, unixPeak * 9 / 10);
}

// What the probe says to what it cannot read: a line on standard error and its exit status.
TEST_F(BareWindow, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"controls", "0x7fffff00"}, 1, "no window 0x7fffff00"},
        {{"menu", "bare"}, 1, "no window bare"},
        {{"focus", "0x"}, 1, "no window 0x"},
        {{"memory", "4000000000"}, 1, "no process"},
        {{"memory", "12x"}, 1, "not a process id: 12x"},
        {{"frob", window_.handle}, 2, "usage:"},
        {{"controls"}, 2, "usage:"},
        {{}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        std::string command;
        for (const std::string& arg : c.args) command += " " + arg;
        SCOPED_TRACE(command);
        const child_process::Output output = probe_.Run(c.args);
        EXPECT_EQ(output.status, c.status);
        EXPECT_TRUE(output.out.empty());
        EXPECT_NE(output.err.find(c.says), std::string::npos) << output.err;
    }
    // A control has no menu bar.
    const win32_probe::Menu none = probe_.MenuOf(probe_.Controls(window_.handle)[0].handle);
    EXPECT_FALSE(none.bar);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace
