#pragma once

// The real quarvel.exe under Wine with a window manager, as a person meets it: keys and clicks
// through the X server into Wine's window (xdotool), read back through Win32 and as a screen reader
// reads it (the probe) and, where only the colour tells, from the screen's pixels. Each test starts
// the program anew. Runs in a Wine session (tests/win32/wine-session --wm), which gives Wine's loader
// in WINE; the session's locale (LC_ALL) is the user's Windows locale, and QUARVEL_TEST_DPI, where
// set, the density of the session's screen (96 otherwise), set in its prefix before the program
// starts.
//
// What the build machine's calculation shows for an entry is the oracle for what the window shows:
// the Linux build of the result corpus writer (tests/cross) prints it, for each separator.

#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "DesignedLayout.h"
#include "Win32Probe.h"
#include "WorkedExamples.h"
// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "XScreen.h"

namespace quarvel_under_wine {

using child_process::Child;
using child_process::WaitUntil;
using child_process::Xdotool;
using std::chrono::milliseconds;
using win32_probe::Probe;
using win32_probe::Rect;

inline const std::string kBin = QUARVEL_WIN32_BIN;
inline const std::string kTitle = "Quarvel";
constexpr milliseconds kWineStart{90000};  // the first window of a new prefix starts Wine's desktop too
constexpr milliseconds kCalculation{15000};

// The design, at 96 dpi, from the window's layout as the program reads it (the places of the
// controls, their texts, colours and hints), and the client area below the menu bar and the bar and
// the area together: the layout's outer size within a classic Windows frame.
constexpr int kClientWidth = 668, kClientAndBarHeight = 348;
using designed_layout::BoundsOf;
using designed_layout::CaptionOf;
using designed_layout::HintOf;
using designed_layout::kResultLabels;
using designed_layout::kWarningLabel;

// A length of the design at `dpi`, rounded to the nearest pixel, halves up.
inline int At(int designed, int dpi) { return (designed * dpi + 48) / 96; }

// The colours of the design, as the screen shows them (0xRRGGBB).
constexpr std::uint32_t kNavy = 0x000080, kLime = 0x00ff00, kYellow = 0xffff00, kAqua = 0x00ffff, kRed = 0xff0000,
                        kWhite = 0xffffff;

// The screen's colour for the name the layout gives a colour.
inline std::uint32_t ScreenColour(const std::string& name) {
    const std::map<std::string, std::uint32_t> colours = {
        {"clNavy", kNavy}, {"clLime", kLime}, {"clYellow", kYellow}, {"clAqua", kAqua}, {"clRed", kRed}};
    const auto colour = colours.find(name);
    if (colour == colours.end()) throw std::runtime_error("no screen colour for " + name);
    return colour->second;
}

// The captions as designed: where each stands (client coordinates at 96 dpi) and how wide its text
// makes it, its colour, its text, and the frame that lies on it.
struct Caption {
    std::string name;
    designed_layout::Bounds place;
    std::uint32_t colour;
    std::string text;
    designed_layout::Bounds frame;
};
inline std::vector<Caption> Captions() {
    std::vector<Caption> captions;
    for (std::size_t i = 0; i < designed_layout::kCaptionLabels.size(); ++i) {
        const char* name = designed_layout::kCaptionLabels[i];
        captions.push_back(
            {name, BoundsOf(name), ScreenColour(designed_layout::Identifier(designed_layout::Control(name), "Color")),
             CaptionOf(name), BoundsOf(designed_layout::kCaptionFrames[i])});
    }
    return captions;
}

inline std::string Wine() {
    const char* wine = std::getenv("WINE");
    return wine ? wine : "wine64";
}

// The density of the session's screen.
inline int SessionDpi() {
    const char* dpi = std::getenv("QUARVEL_TEST_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

// The decimal separator of the session's locale, as the C library of this machine has it; Wine
// gives the program the Windows locale of the same name.
inline std::string LocaleSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return ".";
    const std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

inline std::string WithSeparator(std::string number, const std::string& separator) {
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, separator);
    return number;
}

// The seven texts of a worked example as the window shows them under the session's locale.
inline std::string Texts(const std::string& entry) {
    std::string texts;
    for (const std::string& text : worked_examples::For(entry).texts)
        texts += (texts.empty() ? "" : " ") + WithSeparator(text, LocaleSeparator());
    return texts;
}

// What the window shows, as the calculation's outcome is written: "warning" (with the results
// empty), the seven result texts, "nothing" before any calculation, or what else it shows.
struct Shown {
    std::array<std::string, 7> results;
    std::array<bool, 7> resultsVisible{};
    bool warning = false;
    std::string entry;

    std::string Outcome() const {
        std::string texts;
        for (const std::string& text : results) texts += (texts.empty() ? "" : " ") + text;
        const bool empty = texts.find_first_not_of(' ') == std::string::npos;
        if (warning) return empty ? "warning" : "warning over " + texts;
        return empty ? "nothing" : texts;
    }
};

enum class Way { Click, Keys };

using Tree = std::vector<win32_probe::Accessible>;

class QuarvelUnderWine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("WINEPREFIX")) << "run it in a Wine session (tests/win32/wine-session)";
        ASSERT_TRUE(screen_.Open());
        // The pointer away from the window: a hint shown where it rests would lie over it.
        ASSERT_TRUE(Xdotool({"mousemove", "1", "1"}));
        if (dpi_ != 96) {
            ASSERT_NO_FATAL_FAILURE(SetSessionDensity());
        }
        program_ = std::make_unique<Child>(std::vector<std::string>{Wine(), kBin + "/quarvel.exe"},
                                           child_process::Environment(), "", std::chrono::seconds(300));
        ASSERT_TRUE(program_->Started());
        ASSERT_TRUE(probe_.WaitForReadyWindow(kTitle, kWineStart, window_))
            << "the window titled Quarvel did not show with the focus in its entry box";
        menu_ = probe_.MenuOf(window_.handle);
        ASSERT_TRUE(menu_.bar);
        ASSERT_TRUE(menu_.Item("0") && menu_.Item("0")->rect);
    }

    // Wine's density for the prefix, as Windows' display settings keep it.
    void SetSessionDensity() {
        // reg's word of success, in the console's code page, goes nowhere
        Child reg({"sh", "-c", "exec \"$@\" >/dev/null", "sh", Wine(), "reg", "add", "HKCU\\Control Panel\\Desktop",
                   "/v", "LogPixels", "/t", "REG_DWORD", "/d", std::to_string(dpi_), "/f"},
                  child_process::Environment());
        ASSERT_TRUE(reg.WaitForExit(milliseconds(30000)));
        ASSERT_TRUE(reg.Succeeded()) << "could not set the density in the prefix";
    }

    // The window as a screen reader reads it.
    Tree ReadTree() const { return probe_.AccessibleTreeOf(window_.handle); }

    // A rectangle of the design (client coordinates at 96 dpi) on the screen at the window's density.
    Rect Designed(int left, int top, int width, int height) const {
        return OnScreen(
            {At(left, dpi_), At(top, dpi_), At(left, dpi_) + At(width, dpi_), At(top, dpi_) + At(height, dpi_)});
    }
    Rect Designed(const designed_layout::Bounds& b) const { return Designed(b.left, b.top, b.width, b.height); }
    // Where the layout places the control of that name, on the screen at the window's density.
    Rect DesignedPlace(const std::string& name) const { return Designed(BoundsOf(name)); }

    // A rectangle of the client area on the screen.
    Rect OnScreen(const Rect& inClient) const {
        return {window_.client.left + inClient.left, window_.client.top + inClient.top,
                window_.client.left + inClient.right, window_.client.top + inClient.bottom};
    }

    // The object a reader reads at the corner of `at`, with `role`.
    static std::optional<win32_probe::Accessible> ObjectAt(const Tree& tree, const std::string& role, const Rect& at) {
        for (const auto& object : tree)
            if (object.role == role && object.rect && object.rect->left == at.left && object.rect->top == at.top)
                return object;
        return std::nullopt;
    }
    // The label a reader reads where the layout places the label of that name.
    std::optional<win32_probe::Accessible> LabelAt(const Tree& tree, const std::string& name) const {
        return ObjectAt(tree, "statictext", DesignedPlace(name));
    }
    static std::optional<win32_probe::Accessible> WithRole(const Tree& tree, const std::string& role) {
        for (const auto& object : tree)
            if (object.role == role) return object;
        return std::nullopt;
    }

    Shown Read() const {
        const Tree tree = ReadTree();
        Shown shown;
        for (std::size_t row = 0; row < kResultLabels.size(); ++row)
            if (const auto label = LabelAt(tree, kResultLabels[row])) {
                shown.results[row] = label->value;
                shown.resultsVisible[row] = !label->states.Has("invisible");
            }
        if (const auto warning = WithRole(tree, "alert")) shown.warning = !warning->states.Has("invisible");
        if (const auto entry = WithRole(tree, "text")) shown.entry = entry->value;
        return shown;
    }

    x_screen::Pixels PixelsOf(const Rect& onScreen) {
        return screen_.Read(screen_.Root(), onScreen.left, onScreen.top, onScreen.Width(), onScreen.Height());
    }

    // The share of the rectangle's pixels that show `colour`.
    double Share(const Rect& onScreen, std::uint32_t colour) {
        const x_screen::Pixels pixels = PixelsOf(onScreen);
        if (pixels.rgb.empty()) return 0;
        std::size_t count = 0;
        for (const std::uint32_t pixel : pixels.rgb) count += pixel == colour;
        return static_cast<double>(count) / static_cast<double>(pixels.rgb.size());
    }

    // Replaces the entry's text as a person does: selects it all, deletes it, types.
    bool Enter(const std::string& text) {
        if (!Xdotool({"key", "--delay", "30", "Home", "shift+End", "BackSpace"})) return false;
        if (!text.empty() && !Xdotool({"type", "--delay", "30", "--", text})) return false;
        return WaitUntil([&] { return Read().entry == text; });
    }

    bool Click(const Rect& r) {
        return Xdotool({"mousemove", std::to_string(r.CentreX()), std::to_string(r.CentreY()), "click", "1"});
    }

    // Рассчитать! from the menu bar: clicked, or F10 and Enter.
    bool Calculate(Way way = Way::Click) {
        if (way == Way::Click) return Click(*menu_.Item("0")->rect);
        return Xdotool({"key", "--delay", "100", "F10", "Return"});
    }

    // Types `entry`, calculates and waits until the window shows `expected`.
    bool Calculated(const std::string& entry, const std::string& expected, Way way = Way::Keys) {
        return Enter(entry) && Calculate(way) && WaitUntil([&] { return Read().Outcome() == expected; }, kCalculation);
    }

    std::vector<win32_probe::MessageBox> Boxes() const { return probe_.MessageBoxes(window_.handle); }

    int dpi_ = SessionDpi();  // the density the window is drawn at
    x_screen::Screen screen_;
    const Probe probe_{{Wine()}, kBin + "/quarvel_win32_probe.exe"};
    std::unique_ptr<Child> program_;
    win32_probe::Window window_;
    win32_probe::Menu menu_;
};

}  // namespace quarvel_under_wine
