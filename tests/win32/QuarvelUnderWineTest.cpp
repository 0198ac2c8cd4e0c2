// quarvel.exe under Wine as a person meets it (QuarvelUnderWine.h): the window as it opens, the menu,
// Calculate by click and by keys against the build machine's results, the warning, the error box,
// a megabyte pasted, closing, the hints, the entry's keys, and the window at a density of its own.
#include "QuarvelUnderWine.h"

#include "Xclip.h"

namespace {

using namespace quarvel_under_wine;
using win32_probe::Control;

// The captions of the items of a menu as designed: the bar's, or the list's of one of its items.
std::vector<std::string> ItemCaptions(const LayoutObject& menu) {
    std::vector<std::string> captions;
    for (const LayoutObject& item : menu.children) captions.push_back(designed_layout::Text(item, "Caption"));
    return captions;
}
const LayoutObject& DesignedMenu() { return designed_layout::Control("MainMenu1"); }

// What the build machine's calculation shows for each entry under `separator`: "warning", the
// seven texts separated by blanks, or the error's class and message (ResultCorpus.cpp), in the
// writer's order.
std::vector<std::pair<std::string, std::string>> BuildMachineOutcomes(const std::string& separator) {
    std::vector<std::pair<std::string, std::string>> outcomes;
    FILE* writer = popen(QUARVEL_HOST_RESULT_CORPUS, "r");
    if (!writer) return outcomes;
    std::string output;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, writer)) > 0;) output.append(buffer, n);
    pclose(writer);
    std::istringstream lines(output);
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

class Person : public QuarvelUnderWine {
protected:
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
    void ExpectTheSchematicDrawnWhole(const Tree& tree) {
        const auto picture = ObjectAt(tree, "graphic", DesignedPlace("Image1"));
        ASSERT_TRUE(picture && picture->rect);
        EXPECT_EQ(picture->name, HintOf("Image1"));
        const x_screen::Pixels pixels = PixelsOf(*picture->rect);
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

    // The entry box's window, in the client area.
    std::optional<Control> EntryWindow() const {
        for (const Control& control : probe_.Controls(window_.handle))
            if (control.className == "Edit") return control;
        return std::nullopt;
    }
};

// --- at start

TEST_F(Person, OpensWhereDesignedWithTheEntryReadyAndNothingCalculated) {
    EXPECT_EQ(window_.title, kTitle);
    EXPECT_EQ(window_.state, "normal");
    // Wine tells no frame of its own (the window manager draws it): the window's corner is the frame's.
    const Rect frame = window_.frame.value_or(window_.window);
    EXPECT_EQ(frame.left, designed_layout::WindowLeft());
    EXPECT_EQ(frame.top, designed_layout::WindowTop());
    EXPECT_EQ(window_.client.Width(), kClientWidth);
    EXPECT_EQ(menu_.bar->Width(), kClientWidth);
    EXPECT_NEAR(menu_.bar->bottom, window_.client.top, 1);  // Wine says the bar a pixel below its rows

    const win32_probe::Focus focus = probe_.FocusOf(window_.handle);
    EXPECT_EQ(focus.className, "Edit");
    EXPECT_EQ(focus.active, window_.handle);
    EXPECT_EQ(focus.selection, std::pair(0, 1)) << "the 0 selected, so that typing replaces it";

    const Tree tree = ReadTree();
    const Shown shown = Read();
    EXPECT_EQ(shown.entry, "0");
    EXPECT_FALSE(shown.warning);
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        SCOPED_TRACE("result row " + std::to_string(row));
        EXPECT_EQ(shown.results[row], "");
        EXPECT_TRUE(shown.resultsVisible[row]);
        const auto label = LabelAt(tree, kResultLabels[row]);
        ASSERT_TRUE(label && label->rect);
        EXPECT_EQ(label->rect->Width(), At(BoundsOf(kResultLabels[row]).width, dpi_));
        EXPECT_EQ(Share(*label->rect, kAqua), 1.0) << "an empty result is a small aqua block";
    }
    const auto warning = WithRole(tree, "alert");
    ASSERT_TRUE(warning && warning->rect);
    EXPECT_EQ(warning->name, CaptionOf(kWarningLabel));
    EXPECT_EQ(warning->rect->left, DesignedPlace(kWarningLabel).left);
    EXPECT_EQ(Share(*warning->rect, kNavy), 1.0) << "no warning where it would stand";
    // The ground between the entry row and the schematic.
    EXPECT_EQ(Share(Designed(220, 70, 100, 230), kNavy), 1.0);
    ExpectTheSchematicDrawnWhole(tree);
}

TEST_F(Person, CaptionsShowTheirTextsInTheirColours) {
    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const auto label = LabelAt(tree, caption.name);
        ASSERT_TRUE(label && label->rect);
        EXPECT_EQ(label->name, caption.text);
        EXPECT_FALSE(label->states.Has("invisible"));
        // Black letters on the caption's colour: most of it is the colour.
        EXPECT_GT(Share(*label->rect, caption.colour), 0.5);
    }
}

// The designed widths hold where the system's MS Sans Serif has the Cyrillic letters, as on a
// Russian system at the designed density; elsewhere the face that stands in for it is held to its
// widths (QuarvelTextTest.cpp).
TEST_F(Person, CaptionsAreTheirDesignedWidths) {
    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        const auto label = LabelAt(tree, caption.name);
        ASSERT_TRUE(label && label->rect) << caption.name;
        EXPECT_EQ(label->rect->Width(), caption.place.width)
            << caption.name << ": its letters are not drawn in the designed font (boxes for Cyrillic?)";
    }
}

TEST_F(Person, MenuBarHoldsCalculateExitAndTheFiveNotes) {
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

class Calculating : public Person, public ::testing::WithParamInterface<Way> {};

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
    // Each result an aqua block grown with its text.
    const Tree tree = ReadTree();
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        const auto label = LabelAt(tree, kResultLabels[row]);
        ASSERT_TRUE(label && label->rect);
        EXPECT_GT(label->rect->Width(), At(BoundsOf(kResultLabels[row]).width, dpi_)) << "row " << row;
        EXPECT_GT(Share(*label->rect, kAqua), 0.4) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Calculating, ::testing::Values(Way::Click, Way::Keys), [](const auto& test) {
    return std::string(test.param == Way::Click ? "Click" : "F10Enter");
});

// Every entry of the worked examples' table, typed, and one in a hundred of the result corpus for
// the locale's separator: the window shows what the build machine's calculation shows, text for
// text, error for error. Calculate is clicked and keyed in turn.
TEST_F(Person, ShowsWhatTheBuildMachineCalculates) {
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
TEST_F(Person, WarningShowsForAnEntryOutOfRangeAndGoesForOneInRange) {
    struct Step {
        std::string entry;
        bool warning;
    };
    const std::vector<Step> steps = {{"47", false}, {"15000", true}, {"100", false}, {"0", true}, {"47", false}};
    const auto label = WithRole(ReadTree(), "alert");
    ASSERT_TRUE(label && label->rect);
    const Rect warning = *label->rect;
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

class ErrorBox : public Person, public ::testing::WithParamInterface<ErrorCase> {};

// Letters: the system's message box, owned by the window, titled Quarvel, with the stop icon and
// the text quoting them; OK closes it and leaves the window as it was, the entry with the focus,
// its text and its caret.
TEST_P(ErrorBox, QuotesTheTextAndLeavesTheWindowAsItWas) {
    ASSERT_TRUE(Enter(GetParam().before));
    ASSERT_TRUE(Calculate());
    ASSERT_TRUE(WaitUntil([&] { return Read().Outcome() != "nothing"; }, kCalculation));
    ASSERT_TRUE(Enter("abc"));
    const Shown before = Read();
    // The results' column, to just short of the schematic's frame.
    const designed_layout::Bounds first = BoundsOf(kResultLabels.front()), last = BoundsOf(kResultLabels.back());
    const Rect results = Designed(first.left, first.top, 330 - first.left, last.Bottom() - first.top);
    const auto alert = WithRole(ReadTree(), "alert");
    ASSERT_TRUE(alert && alert->rect);
    const Rect warning = *alert->rect;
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
TEST_F(Person, AMegabytePastedEndsInTheErrorBoxAndTheProgramGoesOn) {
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

class Closing : public Person, public ::testing::WithParamInterface<CloseWay> {};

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

// A control whose hint shows, by its name in the layout.
class Hint : public Person, public ::testing::WithParamInterface<const char*> {
protected:
    // Rests the pointer 3 pixels into the control, at its middle height, and waits for the
    // tooltips; `at` is the control on the screen.
    std::vector<win32_probe::Tooltip> RestOnTheControl(Rect& at) {
        at = DesignedPlace(GetParam());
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
    EXPECT_EQ(tips[0].text, HintOf(GetParam()));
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

INSTANTIATE_TEST_SUITE_P(Controls, Hint, ::testing::Values("Label2", "Label9", "Edit1", "Image1"),
                         [](const auto& test) { return std::string(test.param); });

// --- the entry's keys

// Alt+Backspace undoes the last change and, pressed again, redoes it, as Ctrl+Z does and as in
// Windows' own edit boxes; it opens no menu.
TEST_F(Person, AltBackspaceUndoesAndRedoesInTheEntry) {
    ASSERT_TRUE(Enter("47"));
    ASSERT_TRUE(Xdotool({"key", "--delay", "30", "End", "0"}));
    ASSERT_TRUE(WaitUntil([&] { return Read().entry == "470"; }));
    ASSERT_TRUE(Xdotool({"key", "alt+BackSpace"}));
    std::string undone;
    EXPECT_TRUE(WaitUntil([&] { return (undone = Read().entry) != "470"; })) << "nothing undone";
    ASSERT_TRUE(Xdotool({"key", "alt+BackSpace"}));
    EXPECT_TRUE(WaitUntil([&] { return Read().entry == "470"; })) << "not redone: " << Read().entry;
    EXPECT_FALSE(probe_.FocusOf(window_.handle).flags.Has("menumode")) << "Alt+Backspace opened the menu";
    ASSERT_TRUE(Xdotool({"key", "ctrl+z"}));
    EXPECT_TRUE(WaitUntil([&] { return Read().entry == undone; })) << "Ctrl+Z undoes otherwise: " << Read().entry;
}

// --- a dense screen

// The window is scaled as on Linux: its corner, its client area, every control, and the schematic
// resampled to its scaled size. (In a session at a density of its own, QUARVEL_TEST_DPI.)
TEST_F(Person, TheWindowItsControlsAndSchematicGrowWithTheDensity) {
    EXPECT_EQ(probe_.DpiOf(window_.handle).dpi, dpi_);
    const Rect frame = window_.frame.value_or(window_.window);
    EXPECT_EQ(frame.left, At(designed_layout::WindowLeft(), dpi_));
    EXPECT_EQ(frame.top, At(designed_layout::WindowTop(), dpi_));
    EXPECT_EQ(window_.client.Width(), At(kClientWidth, dpi_));
    EXPECT_EQ(menu_.bar->Width(), At(kClientWidth, dpi_));
    EXPECT_EQ(menu_.bar->Height() + window_.client.Height(), At(kClientAndBarHeight, dpi_));

    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const auto label = LabelAt(tree, caption.name);
        ASSERT_TRUE(label && label->rect);
        EXPECT_EQ(label->name, caption.text);
        EXPECT_GT(label->rect->Width(), At(caption.place.width, dpi_) * 9 / 10) << "its text drawn at the density";
        EXPECT_GT(Share(*label->rect, caption.colour), 0.5);
    }
    const auto warning = WithRole(tree, "alert");
    ASSERT_TRUE(warning && warning->rect);
    EXPECT_EQ(warning->rect->left, DesignedPlace(kWarningLabel).left);
    const auto entry = EntryWindow();
    ASSERT_TRUE(entry);
    const designed_layout::Bounds designed = BoundsOf("Edit1");
    EXPECT_EQ(entry->rect, (Rect{At(designed.left, dpi_), At(designed.top, dpi_), At(designed.Right(), dpi_),
                                 At(designed.Bottom(), dpi_)}));
    ExpectTheSchematicDrawnWhole(tree);
    EXPECT_EQ(Show("47", Way::Keys, Texts("47")), Texts("47"));
}

}  // namespace
