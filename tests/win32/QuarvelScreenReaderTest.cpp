// quarvel.exe under Wine as a screen reader meets it from its own process (MSAA through the probe):
// the window's tree after 47 and after 15000, the events that let a reader say the results while
// the caret stays in the entry, the alert as the warning comes, what lies under the pointer, and
// nothing of it loaded before a reader asks.
#include <algorithm>
#include <utility>

#include "QuarvelUnderWine.h"

namespace {

using namespace quarvel_under_wine;
using win32_probe::AccessibleEvent;

// The captions of the rows, in their order.
std::vector<std::string> RowCaptions() {
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < designed_layout::kCaptionLabels.size(); ++i)
        rows.push_back(CaptionOf(designed_layout::kCaptionLabels[i]));
    return rows;
}
// The entry's caption, which names it too.
const std::string& EntryCaption() { return CaptionOf(designed_layout::kCaptionLabels[0]); }
const std::string& Warning() { return CaptionOf(kWarningLabel); }

class ScreenReader : public QuarvelUnderWine {
protected:
    // The tree as a reader reads it, one line an object: path, role, states, name, value,
    // description.
    static std::vector<std::string> Lines(const Tree& tree) {
        std::vector<std::string> lines;
        for (const auto& object : tree) {
            std::string states;
            for (const std::string& state : object.states.names) states += (states.empty() ? "" : ",") + state;
            lines.push_back(object.path + " " + object.role + " [" + states + "] " + object.name + " | " +
                            object.value + " | " + object.description);
        }
        return lines;
    }

    // The tree expected: the client area; the entry's caption and the entry, named by it; the
    // warning, shown or not; each row's caption and its result, named by it, with `results` as
    // values; the schematic.
    std::vector<std::string> Expected(const std::string& entry, bool warning,
                                      const std::vector<std::string>& results) const {
        std::vector<std::string> lines = {
            "0 client [] " + kTitle + " |  | ",
            "1 statictext [readonly] " + EntryCaption() + " |  | " + HintOf(designed_layout::kCaptionLabels[0]),
            "2 text [focusable,focused] " + EntryCaption() + " | " + entry + " | " + HintOf("Edit1"),
            std::string("3 alert [") + (warning ? "" : "invisible,") + "readonly] " + Warning() + " |  | " +
                HintOf(kWarningLabel),
        };
        const auto rows = RowCaptions();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string caption = std::to_string(4 + 2 * row), result = std::to_string(5 + 2 * row);
            lines.push_back(caption + " statictext [readonly] " + rows[row] + " |  | " +
                            HintOf(designed_layout::kCaptionLabels[row + 1]));
            lines.push_back(result + " statictext [readonly] " + rows[row] + " | " + results[row] + " | " +
                            HintOf(kResultLabels[row]));
        }
        lines.push_back("18 graphic [readonly] " + HintOf("Image1") + " |  | " + HintOf("Image1"));
        return lines;
    }

    static std::vector<std::string> Split(const std::string& texts) {
        std::vector<std::string> parts;
        std::istringstream in(texts);
        for (std::string part; in >> part;) parts.push_back(part);
        return parts;
    }
};

// After 47 a reader finds the seven results, each named by its row; after 15000 the warning, an
// alert, and the results empty. Each object is where the window shows it.
TEST_F(ScreenReader, ReadsTheWindowAfter47AndAfter15000) {
    EXPECT_EQ(Lines(ReadTree()), Expected("0", false, std::vector<std::string>(7)));

    ASSERT_TRUE(Calculated("47", Texts("47")));
    const Tree after47 = ReadTree();
    EXPECT_EQ(Lines(after47), Expected("47", false, Split(Texts("47"))));
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        const auto result = LabelAt(after47, kResultLabels[row]);
        ASSERT_TRUE(result && result->rect) << "row " << row;
        EXPECT_GT(Share(*result->rect, kAqua), 0.4) << "the reader's place of row " << row << " is its aqua block";
    }

    ASSERT_TRUE(Calculated("15000", "warning"));
    const Tree after15000 = ReadTree();
    EXPECT_EQ(Lines(after15000), Expected("15000", true, std::vector<std::string>(7)));
    const auto alert = WithRole(after15000, "alert");
    ASSERT_TRUE(alert && alert->rect);
    EXPECT_GT(Share(*alert->rect, kRed), 0.5) << "the alert's place is the red warning";
}

// Calculate from the keyboard, the caret staying in the entry: the reader hears each result's new
// value (and that it is worth saying at once); out of range, the warning comes as an alert.
TEST_F(ScreenReader, HearsTheResultsAndTheWarningWithoutLeavingTheEntry) {
    ASSERT_TRUE(Enter("47"));
    {
        win32_probe::EventListener listener(probe_, window_.handle, milliseconds(4000));
        ASSERT_TRUE(listener.Ready());
        ASSERT_TRUE(Calculate(Way::Keys));
        const std::vector<AccessibleEvent> events = listener.Events();
        const auto rows = RowCaptions();
        const auto texts = Split(Texts("47"));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const long child = static_cast<long>(5 + 2 * row);
            for (const char* event : {"valuechange", "liveregion"})
                EXPECT_NE(std::find(events.begin(), events.end(),
                                    AccessibleEvent{event, window_.handle, child, "statictext", rows[row], texts[row]}),
                          events.end())
                    << event << " of row " << row;
        }
    }
    EXPECT_EQ(probe_.FocusOf(window_.handle).className, "Edit") << "the caret stays in the entry";

    ASSERT_TRUE(Enter("15000"));
    win32_probe::EventListener listener(probe_, window_.handle, milliseconds(4000));
    ASSERT_TRUE(listener.Ready());
    ASSERT_TRUE(Calculate(Way::Keys));
    const std::vector<AccessibleEvent> events = listener.Events();
    EXPECT_NE(
        std::find(events.begin(), events.end(), AccessibleEvent{"alert", window_.handle, 3, "alert", Warning(), ""}),
        events.end());
}

// What a reader finds under the pointer: a caption, the entry, a result, the schematic, each at the
// middle of its place, and the window's ground between them.
TEST_F(ScreenReader, FindsWhatLiesUnderThePoint) {
    struct Case {
        std::pair<int, int> at;  // on the screen
        std::string role, name;
    };
    const auto middle = [&](const char* name) {
        const Rect place = DesignedPlace(name);
        return std::pair(place.CentreX(), place.CentreY());
    };
    const Rect ground = Designed(250, 200, 0, 0);
    const Case cases[] = {
        {middle(designed_layout::kCaptionLabels[0]), "statictext", EntryCaption()},
        {middle("Edit1"), "text", EntryCaption()},
        {middle(kResultLabels[0]), "statictext", RowCaptions()[0]},
        {middle("Image1"), "graphic", HintOf("Image1")},
        {{ground.left, ground.top}, "client", kTitle},
    };
    for (const Case& c : cases) {
        const auto [x, y] = c.at;
        const auto found = probe_.AccessibleAt(window_.handle, x, y);
        EXPECT_EQ(found.role, c.role) << x << "," << y;
        EXPECT_EQ(found.name, c.name) << x << "," << y;
    }
}

// The window opens and is drawn with no accessibility library loaded: oleacc comes when the first
// reader asks.
TEST_F(ScreenReader, LoadsNothingOfItBeforeAReaderAsks) {
    const auto loaded = [&](const char* module) {
        const auto modules = probe_.ModulesOf(window_.pid);
        return std::find(modules.begin(), modules.end(), module) != modules.end();
    };
    EXPECT_FALSE(loaded("oleacc.dll"));
    EXPECT_FALSE(loaded("oleaut32.dll"));
    ReadTree();
    EXPECT_TRUE(loaded("oleacc.dll"));
}

}  // namespace
