// The real quarvel.exe under Wine with a window manager, as a person meets it: keys and clicks
// through the X server into Wine's window (xdotool), read back through Win32 (the probe)
// and, where only the colour tells, from the screen's pixels. Each test starts the program anew.
// Runs in a Wine session (tests/win32/wine-session --wm), which gives Wine's loader in WINE; the
// session's locale (LC_ALL) is the user's Windows locale.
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
#include <vector>

#include "ChildProcess.h"
#include "DesignedLayout.h"
#include "Win32Probe.h"
#include "WorkedExamples.h"
#include "Xclip.h"
// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "XScreen.h"

namespace {

using child_process::Child;
using child_process::WaitUntil;
using child_process::Xdotool;
using designed_layout::BoundsOf;
using designed_layout::kResultLabels;
using designed_layout::kWarningLabel;
using std::chrono::milliseconds;
using win32_probe::Control;
using win32_probe::Probe;
using win32_probe::Rect;

const std::string kBin = QUARVEL_WIN32_BIN;
const std::string kTitle = "Quarvel";
constexpr milliseconds kWineStart{90000};  // the first window of a new prefix starts Wine's desktop too
constexpr milliseconds kCalculation{15000};

// The design, at 96 dpi, from the window's layout as the program reads it (the places of the
// controls, their texts, colours and fonts), and the client area below the menu bar and the bar and
// the area together: the layout's outer size within a classic Windows frame.
constexpr int kClientWidth = 668, kClientAndBarHeight = 348;
const LayoutObject& Designed(const char* name) { return designed_layout::Control(name); }
int DesignedLeft() { return designed_layout::Integer(designed_layout::Window(), "Left"); }
int DesignedTop() { return designed_layout::Integer(designed_layout::Window(), "Top"); }
// The height of the window's font, which its captions take.
int DesignedFontHeight() { return designed_layout::Integer(designed_layout::Window(), "Font.Height"); }

// A length of the design at `dpi`, rounded to the nearest pixel, halves up.
int At(int designed, int dpi) { return (designed * dpi + 48) / 96; }

// The colours of the design, as the screen shows them (0xRRGGBB).
constexpr std::uint32_t kNavy = 0x000080, kLime = 0x00ff00, kYellow = 0xffff00, kAqua = 0x00ffff, kRed = 0xff0000,
                        kWhite = 0xffffff;

// The screen's colour for the name the layout gives a colour.
std::uint32_t ScreenColour(const std::string& name) {
    const std::map<std::string, std::uint32_t> colours = {
        {"clNavy", kNavy}, {"clLime", kLime}, {"clYellow", kYellow}, {"clAqua", kAqua}, {"clRed", kRed}};
    const auto colour = colours.find(name);
    if (colour == colours.end()) throw std::runtime_error("no screen colour for " + name);
    return colour->second;
}

// The captions as designed: where each stands (client coordinates at 96 dpi) and how wide its text
// makes it, its colour and its text.
struct Caption {
    std::string name;
    designed_layout::Bounds place;
    std::uint32_t colour;
    std::string text;
};
std::vector<Caption> Captions() {
    std::vector<Caption> captions;
    for (const char* name : designed_layout::kCaptionLabels)
        captions.push_back({name, BoundsOf(name), ScreenColour(designed_layout::Identifier(Designed(name), "Color")),
                            designed_layout::Text(Designed(name), "Caption")});
    return captions;
}

// The captions of the items of a menu as designed: the bar's, or the list's of one of its items.
std::vector<std::string> ItemCaptions(const LayoutObject& menu) {
    std::vector<std::string> captions;
    for (const LayoutObject& item : menu.children) captions.push_back(designed_layout::Text(item, "Caption"));
    return captions;
}
const LayoutObject& DesignedMenu() { return Designed("MainMenu1"); }

// The decimal separator of the session's locale, as the C library of this machine has it; Wine
// gives the program the Windows locale of the same name.
std::string LocaleSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return ".";
    const std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string WithSeparator(std::string number, const std::string& separator) {
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, separator);
    return number;
}

// What the build machine's calculation shows for each entry under `separator`: "warning", the
// seven texts separated by blanks, or the error's class and message (ResultCorpus.cpp), in the
// writer's order.
std::vector<std::pair<std::string, std::string>> BuildMachineOutcomes(const std::string& separator) {
    std::vector<std::pair<std::string, std::string>> outcomes;
    const child_process::Output written = child_process::Capture({QUARVEL_HOST_RESULT_CORPUS});
    if (written.status != 0) return outcomes;
    std::istringstream lines(written.out);
    for (std::string line; std::getline(lines, line);) {
        const auto tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos || line.substr(0, tab1) != separator) continue;
        outcomes.emplace_back(line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1));
    }
    return outcomes;
}

// The entry's outcome from the build machine's list.
std::optional<std::string> OutcomeOf(const std::vector<std::pair<std::string, std::string>>& outcomes,
                                     const std::string& entry) {
    for (const auto& [written, outcome] : outcomes)
        if (written == entry) return outcome;
    return std::nullopt;
}

// The seven texts of a worked example as the window shows them under the session's locale.
std::string Texts(const std::string& entry) {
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

class QuarvelUnderWine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("WINEPREFIX")) << "run it in a Wine session (tests/win32/wine-session)";
        ASSERT_TRUE(screen_.Open());
        // The pointer away from the window: a hint shown where it rests would lie over it.
        ASSERT_TRUE(Xdotool({"mousemove", "1", "1"}));
        BeforeStart();
        program_ = std::make_unique<Child>(std::vector<std::string>{win32_probe::SessionWine(), kBin + "/quarvel.exe"},
                                           child_process::Environment(), "", std::chrono::seconds(300));
        ASSERT_TRUE(program_->Started());
        ASSERT_TRUE(WaitUntil(
            [&] {
                const auto windows = probe_.Windows(kTitle);
                if (windows.size() == 1 && windows[0].visible) window_ = windows[0];
                return !window_.handle.empty();
            },
            kWineStart))
            << "the window titled Quarvel did not show";
        ASSERT_TRUE(WaitUntil([&] { return probe_.FocusOf(window_.handle).className == "Edit"; }))
            << "the entry box did not get the focus";
        menu_ = probe_.MenuOf(window_.handle);
        ASSERT_TRUE(menu_.bar);
        ASSERT_TRUE(menu_.Item("0") && menu_.Item("0")->rect);
    }

    virtual void BeforeStart() {}

    // The control of that class standing where the design puts the control of that name, at the
    // window's density.
    std::optional<Control> ControlAt(const std::vector<Control>& controls, const std::string& className,
                                     const std::string& name) const {
        const designed_layout::Bounds designed = BoundsOf(name);
        for (const Control& control : controls)
            if (control.className == className && control.rect.left == At(designed.left, dpi_) &&
                control.rect.top == At(designed.top, dpi_))
                return control;
        return std::nullopt;
    }

    std::optional<Control> Entry(const std::vector<Control>& controls) const {
        for (const Control& control : controls)
            if (control.className == "Edit") return control;
        return std::nullopt;
    }

    Shown Read() const {
        const std::vector<Control> controls = probe_.Controls(window_.handle);
        Shown shown;
        for (std::size_t row = 0; row < kResultLabels.size(); ++row)
            if (const auto label = ControlAt(controls, "Static", kResultLabels[row])) {
                shown.results[row] = label->text;
                shown.resultsVisible[row] = label->flags.Has("visible");
            }
        if (const auto warning = ControlAt(controls, "Static", kWarningLabel))
            shown.warning = warning->flags.Has("visible");
        if (const auto entry = Entry(controls)) shown.entry = entry->text;
        return shown;
    }

    // A control's rectangle on the screen.
    Rect OnScreen(const Rect& inClient) const {
        return {window_.client.left + inClient.left, window_.client.top + inClient.top,
                window_.client.left + inClient.right, window_.client.top + inClient.bottom};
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

    std::vector<win32_probe::MessageBox> Boxes() const { return probe_.MessageBoxes(window_.handle); }

    // Types `entry`, calculates and reads what the window shows for it once it shows `expected`, or
    // an error box, or after the wait: the outcome as the build machine's writer writes it
    // ("warning", the texts; with where the focus is when not the expected), or "error: " and the
    // box's message. The box is closed with Enter. (The wait is for the expected: a look during the
    // calculation may find the warning hidden and the texts not yet written.)
    std::string Show(const std::string& entry, Way way, const std::string& expected) {
        if (!Enter(entry)) return "(the entry did not take " + entry + ")";
        if (!Calculate(way)) return "(xdotool failed)";
        std::string outcome;
        std::vector<win32_probe::MessageBox> boxes;
        WaitUntil(
            [&] {
                boxes = Boxes();
                if (!boxes.empty()) return true;
                outcome = Read().Outcome();
                return outcome == expected;
            },
            kCalculation);
        if (boxes.empty()) return outcome == expected ? outcome : outcome + " " + FocusNow();
        std::string message;
        for (const std::string& line : boxes[0].text) message += line;
        Xdotool({"key", "Return"});
        WaitUntil([&] { return Boxes().empty(); });
        return "error: " + message;
    }

    // Where the keys go and what holds the mouse, to tell a click that went astray.
    std::string FocusNow() const {
        const win32_probe::Focus focus = probe_.FocusOf(window_.handle);
        std::string flags;
        for (const std::string& name : focus.flags.names) flags += " " + name;
        return "(focus " + focus.focus + " " + focus.className + ", active " + focus.active + ", capture " +
               focus.capture + ", flags" + flags + ")";
    }

    // The schematic (Image1) is drawn at its size at the window's density, 315 x 242 at 96 dpi: its
    // white ground fills that much of the picture's corner, edge to edge, and no more.
    void ExpectTheSchematicDrawnWhole(const std::vector<Control>& controls) {
        const auto picture = ControlAt(controls, "QuarvelPicture", "Image1");
        ASSERT_TRUE(picture);
        const x_screen::Pixels pixels = PixelsOf(OnScreen(picture->rect));
        ASSERT_FALSE(pixels.rgb.empty());
        const int width = At(315, dpi_), height = At(242, dpi_);
        ASSERT_LT(width, pixels.width);
        ASSERT_LT(height, pixels.height);
        const auto whites = [&](int x0, int y0, int x1, int y1) {
            int count = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) count += pixels.At(x, y) == kWhite;
            return count;
        };
        EXPECT_EQ(whites(0, 0, width - 1, 0), width) << "its top row";
        EXPECT_EQ(whites(0, height - 1, width - 1, height - 1), width) << "its bottom row";
        EXPECT_EQ(whites(0, 0, 0, height - 1), height) << "its left column";
        EXPECT_EQ(whites(width - 1, 0, width - 1, height - 1), height) << "its right column";
        EXPECT_EQ(whites(width, 0, width, height - 1), 0) << "beside it";
        EXPECT_EQ(whites(0, height, width - 1, height), 0) << "below it";
    }

    int dpi_ = 96;  // the density the window is drawn at
    x_screen::Screen screen_;
    const Probe probe_ = Probe::InSession(kBin);
    std::unique_ptr<Child> program_;
    win32_probe::Window window_;
    win32_probe::Menu menu_;
};

// --- at start

TEST_F(QuarvelUnderWine, OpensWhereDesignedWithTheEntryReadyAndNothingCalculated) {
    EXPECT_EQ(window_.title, kTitle);
    EXPECT_EQ(window_.state, "normal");
    // Wine tells no frame of its own (the window manager draws it): the window's corner is the frame's.
    const Rect frame = window_.frame.value_or(window_.window);
    EXPECT_EQ(frame.left, DesignedLeft());
    EXPECT_EQ(frame.top, DesignedTop());
    EXPECT_EQ(window_.client.Width(), kClientWidth);
    EXPECT_EQ(menu_.bar->Width(), kClientWidth);
    EXPECT_NEAR(menu_.bar->bottom, window_.client.top, 1);  // Wine says the bar a pixel below its rows

    const win32_probe::Focus focus = probe_.FocusOf(window_.handle);
    EXPECT_EQ(focus.className, "Edit");
    EXPECT_EQ(focus.active, window_.handle);
    EXPECT_EQ(focus.selection, std::pair(0, 1)) << "the 0 selected, so that typing replaces it";

    const Shown shown = Read();
    EXPECT_EQ(shown.entry, "0");
    EXPECT_FALSE(shown.warning);
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        SCOPED_TRACE("result row " + std::to_string(row));
        EXPECT_EQ(shown.results[row], "");
        EXPECT_TRUE(shown.resultsVisible[row]);
        const auto label = ControlAt(controls, "Static", kResultLabels[row]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->rect.Width(), BoundsOf(kResultLabels[row]).width);
        EXPECT_EQ(Share(OnScreen(label->rect), kAqua), 1.0) << "an empty result is a small aqua block";
    }
    const auto warning = ControlAt(controls, "Static", kWarningLabel);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text, designed_layout::Text(Designed(kWarningLabel), "Caption"));
    EXPECT_EQ(warning->fontHeight, designed_layout::Integer(Designed(kWarningLabel), "Font.Height"));
    EXPECT_EQ(Share(OnScreen(warning->rect), kNavy), 1.0) << "no warning where it would stand";
    // The ground between the entry row and the schematic.
    EXPECT_EQ(Share(OnScreen({220, 70, 320, 300}), kNavy), 1.0);
    ExpectTheSchematicDrawnWhole(controls);
}

TEST_F(QuarvelUnderWine, CaptionsShowTheirTextsInTheirColours) {
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const auto label = ControlAt(controls, "Static", caption.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, caption.text);
        EXPECT_EQ(label->fontFace, designed_layout::Text(designed_layout::Window(), "Font.Name"));
        EXPECT_EQ(label->fontHeight, DesignedFontHeight());
        EXPECT_TRUE(label->flags.Has("visible"));
        // Black letters on the caption's colour: most of it is the colour.
        EXPECT_GT(Share(OnScreen(label->rect), caption.colour), 0.5);
    }
}

// The designed widths hold where the system's MS Sans Serif has the Cyrillic letters, as on a
// Russian system. Elsewhere Windows draws the captions in a face that has them, and they take the
// widths of that face; the English session leaves this one out.
TEST_F(QuarvelUnderWine, CaptionsAreTheirDesignedWidths) {
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    for (const Caption& caption : Captions()) {
        const auto label = ControlAt(controls, "Static", caption.name);
        ASSERT_TRUE(label) << caption.name;
        EXPECT_EQ(label->rect.Width(), caption.place.width)
            << caption.name << ": its letters are not drawn in the designed font (boxes for Cyrillic?)";
    }
}

// Windows' bar takes its own rows from the designed area inside the frame.
TEST_F(QuarvelUnderWine, MenuBarAndClientAreaTogetherAreTheDesignedHeight) {
    EXPECT_EQ(menu_.bar->Height() + window_.client.Height(), kClientAndBarHeight);
}

TEST_F(QuarvelUnderWine, MenuBarHoldsCalculateExitAndTheFiveNotes) {
    const std::vector<std::string> bar = ItemCaptions(DesignedMenu());
    ASSERT_EQ(bar.size(), 3u);
    const std::vector<std::string> notes = ItemCaptions(DesignedMenu().children[2]);
    ASSERT_EQ(notes.size(), 5u);
    ASSERT_EQ(menu_.items.size(), bar.size() + notes.size());
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const win32_probe::MenuItem& item = menu_.items[i];
        SCOPED_TRACE(bar[i]);
        EXPECT_EQ(item.path, std::to_string(i));
        EXPECT_EQ(item.text, bar[i]);
        EXPECT_TRUE(item.flags.Has("bitmap")) << "each item has its glyph";
        EXPECT_EQ(item.flags.Has("popup"), i == 2) << "only О программе opens a list";
        ASSERT_TRUE(item.rect);
        EXPECT_GE(item.rect->top, menu_.bar->top);
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const win32_probe::MenuItem& item = menu_.items[bar.size() + i];
        EXPECT_EQ(item.path, "2." + std::to_string(i));
        EXPECT_EQ(item.text, notes[i]);
    }

    // Opened by a click, the list shows the notes one below another under the bar; Escape closes it.
    ASSERT_TRUE(Click(*menu_.Item("2")->rect));
    win32_probe::Menu open;
    ASSERT_TRUE(WaitUntil([&] {
        open = probe_.MenuOf(window_.handle);
        return open.Item("2.4") && open.Item("2.4")->rect;
    })) << "the list did not open under О программе";
    int top = menu_.bar->bottom - 1;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& rect = open.Item("2." + std::to_string(i))->rect;
        ASSERT_TRUE(rect);
        EXPECT_GE(rect->top, top);
        top = rect->bottom;
    }
    ASSERT_TRUE(Xdotool({"key", "Escape", "Escape"}));
    ASSERT_TRUE(WaitUntil([&] { return !probe_.FocusOf(window_.handle).flags.Has("menumode"); }));
    EXPECT_FALSE(probe_.MenuOf(window_.handle).Item("2.0")->rect);
    // A note has no command: the window is as it opened.
    EXPECT_EQ(Read().Outcome(), "nothing");
}

// --- calculating

class Calculating : public QuarvelUnderWine, public ::testing::WithParamInterface<Way> {};

TEST_P(Calculating, FortySevenShowsItsSevenTextsWithTheLocalesSeparator) {
    const worked_examples::Example& example = worked_examples::For("47");
    ASSERT_TRUE(Enter("47"));
    ASSERT_TRUE(Calculate(GetParam()));
    Shown shown;
    std::array<std::string, 7> expected;
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = WithSeparator(example.texts[i], LocaleSeparator());
    EXPECT_TRUE(WaitUntil([&] { return (shown = Read()).results == expected; }, kCalculation))
        << "shown: " << shown.Outcome();
    EXPECT_FALSE(shown.warning);
    // The entry keeps the focus and its text, its caret after the 7.
    const win32_probe::Focus focus = probe_.FocusOf(window_.handle);
    EXPECT_EQ(focus.className, "Edit");
    EXPECT_EQ(focus.selection, std::pair(2, 2));
    EXPECT_EQ(shown.entry, "47");
    // Each result an aqua block grown with its text, the widest the longest text.
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        const auto label = ControlAt(controls, "Static", kResultLabels[row]);
        ASSERT_TRUE(label);
        EXPECT_GT(label->rect.Width(), BoundsOf(kResultLabels[row]).width) << "row " << row;
        EXPECT_GT(Share(OnScreen(label->rect), kAqua), 0.4) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Calculating, ::testing::Values(Way::Click, Way::Keys), [](const auto& test) {
    return std::string(test.param == Way::Click ? "Click" : "F10Enter");
});

// Every entry of the worked examples' table, typed, and one in a hundred of the result corpus for
// the locale's separator: the window shows what the build machine's calculation shows, text for
// text, error for error. Calculate is clicked and keyed in turn.
TEST_F(QuarvelUnderWine, ShowsWhatTheBuildMachineCalculates) {
    const std::string separator = LocaleSeparator();
    const auto outcomes = BuildMachineOutcomes(separator);
    ASSERT_GT(outcomes.size(), 1000u) << "the build machine's result corpus writer: " << QUARVEL_HOST_RESULT_CORPUS;
    // Each entry typed, and the one the writer read: the table's entries are typed with the
    // locale's separator, and the writer reads them as the table writes them, with a point, which
    // every locale here takes as well.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& example : worked_examples::Examples())
        entries.emplace_back(WithSeparator(example.entry, separator), example.entry);
    for (const auto& end : worked_examples::RangeEnds())
        entries.emplace_back(WithSeparator(end.entry, separator), end.entry);
    for (std::size_t i = 50; i < outcomes.size(); i += 100) entries.emplace_back(outcomes[i].first, outcomes[i].first);

    std::string last = Read().Outcome();
    int calculation = 0;
    for (const auto& [entry, read] : entries) {
        SCOPED_TRACE("entry '" + entry + "'");
        const auto expected = OutcomeOf(outcomes, read);
        ASSERT_TRUE(expected) << "not in the build machine's corpus";
        const bool error = expected->rfind("EConvertError ", 0) == 0 || expected->rfind("EOverflow ", 0) == 0;
        const std::string wanted = error ? "error: " + expected->substr(expected->find(' ') + 1) : *expected;
        // Shown already, it could not tell a calculation from none: something else first.
        if (wanted == last) {
            const std::string other = wanted == "warning" ? Texts("100") : "warning";
            ASSERT_EQ(Show(wanted == "warning" ? "100" : "0", Way::Click, other), other);
        }
        const std::string shown = Show(entry, calculation++ % 2 ? Way::Keys : Way::Click, wanted);
        EXPECT_EQ(shown, wanted);
        if (!error) last = shown;
        ASSERT_TRUE(program_->Running());
    }
}

// Out of range, the warning shows, red where Label16 stands, and the results are emptied; in range
// it goes again.
TEST_F(QuarvelUnderWine, WarningShowsForAnEntryOutOfRangeAndGoesForOneInRange) {
    struct Step {
        std::string entry;
        bool warning;
    };
    const std::vector<Step> steps = {{"47", false}, {"15000", true}, {"100", false}, {"0", true}, {"47", false}};
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    const auto label = ControlAt(controls, "Static", kWarningLabel);
    ASSERT_TRUE(label);
    const Rect warning = OnScreen(label->rect);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry);
        // Out of range the results are emptied.
        const std::string expected = step.warning ? "warning" : Texts(step.entry);
        EXPECT_EQ(Show(step.entry, Way::Click, expected), expected);
        if (step.warning)
            EXPECT_TRUE(WaitUntil([&] { return Share(warning, kRed) > 0.5; })) << "no red where Label16 stands";
        else
            EXPECT_TRUE(WaitUntil([&] { return Share(warning, kNavy) == 1.0; })) << "the warning's red stays";
    }
}

// --- errors

struct ErrorCase {
    const char* name;
    std::string before;  // calculated first: results, or the warning
    bool okByClick;
};

class ErrorBox : public QuarvelUnderWine, public ::testing::WithParamInterface<ErrorCase> {};

// Letters: the system's message box, owned by the window, titled Quarvel, with the stop icon and
// the text quoting them; OK closes it and leaves the window as it was, the entry with the focus,
// its text and its caret.
TEST_P(ErrorBox, QuotesTheTextAndLeavesTheWindowAsItWas) {
    ASSERT_TRUE(Enter(GetParam().before));
    ASSERT_TRUE(Calculate());
    ASSERT_TRUE(WaitUntil([&] { return Read().Outcome() != "nothing"; }, kCalculation));
    ASSERT_TRUE(Enter("abc"));
    const Shown before = Read();
    const std::vector<Control> controls = probe_.Controls(window_.handle);
    const designed_layout::Bounds first = BoundsOf(kResultLabels.front()), last = BoundsOf(kResultLabels.back());
    const Rect results = OnScreen({first.left, first.top, 330, last.Bottom()});
    const Rect warning = OnScreen(ControlAt(controls, "Static", kWarningLabel)->rect);
    const x_screen::Pixels resultPixels = PixelsOf(results), warningPixels = PixelsOf(warning);

    ASSERT_TRUE(Calculate());
    std::vector<win32_probe::MessageBox> boxes;
    ASSERT_TRUE(WaitUntil([&] { return !(boxes = Boxes()).empty(); }, kCalculation)) << "no error box";
    ASSERT_EQ(boxes.size(), 1u);
    const win32_probe::MessageBox& box = boxes[0];
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.icon, "stop");
    EXPECT_EQ(box.text, std::vector<std::string>{"«abc» не является правильным числом"});
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].id, 1);  // IDOK
    EXPECT_TRUE(box.buttons[0].text == "OK" || box.buttons[0].text == "ОК")
        << "the system's own OK, in Latin or Cyrillic letters: " << box.buttons[0].text;
    EXPECT_TRUE(box.buttons[0].isDefault);
    EXPECT_EQ(probe_.FocusOf(box.handle).className, "Button");

    if (GetParam().okByClick)
        ASSERT_TRUE(Click(box.buttons[0].rect));
    else
        ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(WaitUntil([&] { return Boxes().empty(); })) << "OK did not close the box";
    EXPECT_TRUE(program_->Running());
    const Shown after = Read();
    EXPECT_EQ(after.Outcome(), before.Outcome());
    EXPECT_EQ(after.warning, before.warning);
    EXPECT_EQ(after.entry, "abc");
    ASSERT_TRUE(WaitUntil([&] { return probe_.FocusOf(window_.handle).className == "Edit"; }))
        << "the entry did not take the focus back";
    EXPECT_EQ(probe_.FocusOf(window_.handle).selection, std::pair(3, 3));
    // Once the box has gone, the window shows as it was.
    EXPECT_TRUE(WaitUntil([&] { return PixelsOf(results) == resultPixels && PixelsOf(warning) == warningPixels; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorBox,
                         ::testing::Values(ErrorCase{"AfterResultsOkByClick", "47", true},
                                           ErrorCase{"AfterWarningOkByEnter", "15000", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A megabyte of digits copied in another Windows program and pasted: the entry takes what it
// holds, Calculate answers with the error box, never a hang, and the program goes on.
TEST_F(QuarvelUnderWine, AMegabytePastedEndsInTheErrorBoxAndTheProgramGoesOn) {
    std::string digits;
    while (digits.size() < (1u << 20)) digits += "1234567890";
    const xclip::TempFile file(digits);
    ASSERT_FALSE(file.Path().empty());
    probe_.CopyToClipboard(file.Path());
    ASSERT_TRUE(Xdotool({"key", "--delay", "30", "Home", "shift+End", "ctrl+v"}));
    std::string entry;
    WaitUntil([&] { return (entry = Read().entry).size() > 1000; });
    ASSERT_GT(entry.size(), 1000u) << "the paste did not arrive: " << entry;
    EXPECT_EQ(digits.compare(0, entry.size(), entry), 0) << "the entry holds the start of what was copied";

    ASSERT_TRUE(Calculate());
    std::vector<win32_probe::MessageBox> boxes;
    ASSERT_TRUE(WaitUntil([&] { return !(boxes = Boxes()).empty(); }, kCalculation)) << "no error box";
    EXPECT_EQ(boxes[0].text, std::vector<std::string>{"«" + digits.substr(0, 40) + "…» не является правильным числом"});
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(WaitUntil([&] { return Boxes().empty(); }));
    EXPECT_EQ(Read().entry.size(), entry.size());

    EXPECT_EQ(Show("100", Way::Click, Texts("100")), Texts("100"));
}

// --- closing

enum class CloseWay { ExitItem, FrameClose };

class Closing : public QuarvelUnderWine, public ::testing::WithParamInterface<CloseWay> {};

// Exit from the menu and the frame's close control both end the process, with exit code 0.
TEST_P(Closing, EndsTheProcessWithCodeZero) {
    if (GetParam() == CloseWay::ExitItem) {
        ASSERT_TRUE(Click(*menu_.Item("1")->rect));
    } else {
        const auto windows = screen_.WindowsTitled(kTitle);
        ASSERT_EQ(windows.size(), 1u);
        // The window manager's close control: the rightmost button of its title bar.
        const x_screen::Rect frame = screen_.FrameBounds(windows[0]);
        const x_screen::Rect inside = screen_.Bounds(windows[0]);
        const int titleBar = inside.y - frame.y;
        ASSERT_GT(titleBar, 8);
        ASSERT_TRUE(Xdotool({"mousemove", std::to_string(frame.x + frame.w - titleBar / 2 - 2),
                             std::to_string(frame.y + titleBar / 2), "click", "1"}));
    }
    EXPECT_TRUE(WaitUntil([&] { return probe_.Windows(kTitle).empty(); })) << "the window stayed";
    const auto status = program_->WaitForExit(milliseconds(10000));
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(program_->Succeeded()) << "exit status " << *status;
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Values(CloseWay::ExitItem, CloseWay::FrameClose),
                         [](const auto& test) {
                             return std::string(test.param == CloseWay::ExitItem ? "ExitItem" : "FrameClose");
                         });

// --- hints

// A control whose hint shows, by its name in the layout, and the class of its window.
struct HintCase {
    const char* name;
    const char* className;
};

class Hint : public QuarvelUnderWine, public ::testing::WithParamInterface<HintCase> {
protected:
    // Rests the pointer 3 pixels into the control, at its middle height, and waits for the
    // tooltips; `at` is the control on the screen.
    std::vector<win32_probe::Tooltip> RestOnTheControl(Rect& at) {
        const auto control = ControlAt(probe_.Controls(window_.handle), GetParam().className, GetParam().name);
        if (!control) return {};
        at = OnScreen(control->rect);
        std::vector<win32_probe::Tooltip> tips;
        if (Xdotool({"mousemove", std::to_string(at.left + 3), std::to_string(at.CentreY())}))
            WaitUntil([&] { return !(tips = probe_.TooltipsOf(window_.handle)).empty(); }, milliseconds(5000));
        return tips;
    }
};

// The pointer resting on a control shows its hint in a tooltip after the pause, below the pointer;
// moved off the window, the tooltip goes.
TEST_P(Hint, ShowsAsATooltipWhereThePointerRests) {
    Rect at;
    const std::vector<win32_probe::Tooltip> tips = RestOnTheControl(at);
    ASSERT_EQ(tips.size(), 1u) << "no tooltip, or more than one";
    EXPECT_EQ(tips[0].text, designed_layout::Text(Designed(GetParam().name), "Hint"));
    EXPECT_GT(tips[0].rect.top, at.CentreY()) << "the tooltip stands below the pointer";
    EXPECT_NEAR(tips[0].rect.left, at.left + 3, 2);
    ASSERT_TRUE(Xdotool({"mousemove", "1", "1"}));
    EXPECT_TRUE(WaitUntil([&] { return probe_.TooltipsOf(window_.handle).empty(); }));
}

// A tooltip left to itself wraps a hint into lines as narrow as its longest word; the hint is one
// line, wide enough for its text.
TEST_P(Hint, IsOneLine) {
    Rect at;
    const std::vector<win32_probe::Tooltip> tips = RestOnTheControl(at);
    ASSERT_FALSE(tips.empty()) << "no tooltip";
    // A 13-pixel line of 11-pixel letters and the tooltip's margins, some 19 pixels; each line
    // more adds 13.
    EXPECT_LT(tips[0].rect.Height(), 26) << "'" << tips[0].text << "' in " << (tips[0].rect.Height() - 6) / 13
                                         << " lines";
}

INSTANTIATE_TEST_SUITE_P(Controls, Hint,
                         ::testing::Values(HintCase{"Label2", "Static"}, HintCase{"Label9", "Static"},
                                           HintCase{"Edit1", "Edit"}, HintCase{"Image1", "QuarvelPicture"}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- a dense screen

// Wine's density for the prefix, as Windows' display settings keep it, set before the program starts.
class At144Dpi : public QuarvelUnderWine {
protected:
    static constexpr int kDpi = 144;
    void BeforeStart() override {
        dpi_ = kDpi;
        // reg's word of success, in the console's code page, is not read
        const child_process::Output reg = child_process::Capture(
            {win32_probe::SessionWine(), "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
             "REG_DWORD", "/d", std::to_string(kDpi), "/f"},
            child_process::Environment(), std::chrono::seconds(30));
        ASSERT_EQ(reg.status, 0) << "could not set the density in the prefix: " << reg.err;
    }
};

// The window is scaled as on Linux: its corner, its client area, every control and its font, and
// the schematic resampled to its scaled size.
TEST_F(At144Dpi, TheWindowItsControlsFontsAndSchematicGrowByHalf) {
    EXPECT_EQ(probe_.DpiOf(window_.handle).dpi, kDpi);
    const Rect frame = window_.frame.value_or(window_.window);
    EXPECT_EQ(frame.left, At(DesignedLeft(), kDpi));
    EXPECT_EQ(frame.top, At(DesignedTop(), kDpi));
    EXPECT_EQ(window_.client.Width(), At(kClientWidth, kDpi));
    EXPECT_EQ(menu_.bar->Width(), At(kClientWidth, kDpi));

    const std::vector<Control> controls = probe_.Controls(window_.handle);
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const auto label = ControlAt(controls, "Static", caption.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, caption.text);
        EXPECT_EQ(label->fontHeight, -At(-DesignedFontHeight(), kDpi));
        EXPECT_GT(label->rect.Width(), caption.place.width * 4 / 3) << "its text drawn larger";
        EXPECT_GT(Share(OnScreen(label->rect), caption.colour), 0.5);
    }
    const auto warning = ControlAt(controls, "Static", kWarningLabel);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->fontHeight, -At(-designed_layout::Integer(Designed(kWarningLabel), "Font.Height"), kDpi));
    const auto entry = ControlAt(controls, "Edit", "Edit1");
    ASSERT_TRUE(entry);
    const designed_layout::Bounds designed = BoundsOf("Edit1");
    EXPECT_EQ(entry->rect, (Rect{At(designed.left, kDpi), At(designed.top, kDpi), At(designed.Right(), kDpi),
                                 At(designed.Bottom(), kDpi)}));
    EXPECT_EQ(entry->fontHeight, -At(-DesignedFontHeight(), kDpi));

    ExpectTheSchematicDrawnWhole(controls);
}

TEST_F(At144Dpi, MenuBarAndClientAreaTogetherAreTheDesignedHeightScaled) {
    EXPECT_EQ(menu_.bar->Height() + window_.client.Height(), At(kClientAndBarHeight, kDpi));
}

TEST_F(At144Dpi, CalculatesAsAt96Dpi) { EXPECT_EQ(Show("47", Way::Keys, Texts("47")), Texts("47")); }

}  // namespace
