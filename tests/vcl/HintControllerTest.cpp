// When a control's hint shows, where, and when it goes, on the widget set for tests: the pointer and
// the keys played, the clock moved by hand.
#include "HintController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "OnTestDisplay.h"
#include "TForm.h"
#include "TLabel.h"

namespace {

using namespace test_widget_set;

const std::string kCaptionHint = "Сопротивление резисторов R1 и R3 (при условии R1 = R3), кОм";
const std::string kResultHint = "Результат расчёта";

class Hints : public OnTestDisplay {
protected:
    void SetUp() override {
        OnTestDisplay::SetUp();
        form.SetClientWidth(668);
        form.SetClientHeight(348);
        TFont windowFont;
        windowFont.Name = "Arial";
        form.SetFont(windowFont);
        caption = Label(16, 10, 179, kCaptionHint, true);
        result = Label(208, 80, 49, kResultHint, true);
        plain = Label(16, 100, 50, "", true);
        silent = Label(16, 120, 50, "Молчит", false);
        TFont own;
        own.Height = -19;
        result->SetFont(own);  // the hint is in the form's font, not the control's
        form.Show();
    }

    TLabel* Label(int left, int top, int width, const std::string& hint, bool show) {
        auto* label = form.InsertComponent(std::make_unique<TLabel>(&form));
        label->SetParent(&form);
        label->SetAutoSize(false);
        label->SetBounds(left, top, width, 13);
        label->SetHint(hint);
        label->SetShowHint(show);
        return label;
    }

public:
    const THintWindow& Hint() const { return Application->Hints().Window(); }
    TestForm& Window() const { return PeerOf(form); }
    // The hint window's size for `text` on one line in the form's font.
    ScreenRect OneLine(const std::string& text) const {
        const LabelPeer::Size size = TextSize(text, form.Font());
        return {0, 0, size.width + 2 * TestHintWindow::Margin, size.height + 2 * TestHintWindow::Margin};
    }

protected:
    TForm form{nullptr};
    TLabel *caption = nullptr, *result = nullptr, *plain = nullptr, *silent = nullptr;
};

TEST_F(Hints, AHintShowsAfterHalfASecondsRestJustBelowThePointersCursor) {
    Window().MovePointer(100, 15);
    Advance(HintController::HintPause - 0.001);
    EXPECT_FALSE(Hint().Showing());
    Advance(0.001);
    ASSERT_TRUE(Hint().Showing());
    EXPECT_EQ(Hint().Caption(), kCaptionHint);
    const ScreenPoint pointer = Window().OnScreen(100, 15);
    const ScreenRect line = OneLine(kCaptionHint);
    EXPECT_EQ(Hint().BoundsRect(), (ScreenRect{pointer.x, pointer.y + TheDisplay().cursorDepth, line.w, line.h}));
    EXPECT_EQ(LastHintWindow()->font, form.Font());
    EXPECT_EQ(LastHintWindow()->pixelsPerInch, 96);
}

TEST_F(Hints, ThePauseCountsFromThePointersLastMove) {
    Window().MovePointer(100, 15);
    Advance(0.4);
    Window().MovePointer(120, 16);
    Advance(0.4);
    EXPECT_FALSE(Hint().Showing());
    Advance(0.1);
    EXPECT_TRUE(Hint().Showing());
    EXPECT_EQ(Hint().BoundsRect().x, Window().OnScreen(120, 16).x) << "where the pointer came to rest";
}

// It goes by itself, and shows again only once the pointer has been elsewhere.
TEST_F(Hints, AHintGoesByItselfAndComesBackOnlyAfterThePointerLeftTheControl) {
    Window().MovePointer(100, 15);
    Advance(HintController::HintPause);
    ASSERT_TRUE(Hint().Showing());
    Advance(HintController::HintHidePause - 0.001);
    EXPECT_TRUE(Hint().Showing());
    Advance(0.001);
    EXPECT_FALSE(Hint().Showing());
    Window().MovePointer(101, 15);
    Advance(5);
    EXPECT_FALSE(Hint().Showing()) << "resting on the same control again";
    Window().MovePointer(300, 200);  // the background
    Window().MovePointer(100, 15);
    Advance(HintController::HintPause);
    EXPECT_TRUE(Hint().Showing());
    EXPECT_EQ(Application->Timers().Running(), 1u) << "the hint's own going, and nothing else";
}

// Each way a hint goes at once: another control's (whose own hint then waits its pause), the
// pointer on no form (on the hint itself), off the program's windows, a click or a key (after which
// the control's hint stays gone), the form hidden or minimised.
TEST_F(Hints, AHintGoesAtOnceWhenThePointerOrTheUserMovesOn) {
    struct Case {
        const char* what;
        std::function<void(Hints&)> act;
    };
    const Case cases[] = {
        {"the pointer on another control", [](Hints& t) { t.Window().MovePointer(210, 85); }},
        {"the pointer on the hint",
         [](Hints& t) { MovePointerOverNoForm(t.Hint().BoundsRect().x + 2, t.Hint().BoundsRect().y + 2); }},
        {"the pointer off the windows", [](Hints&) { PointerLeaves(); }},
        {"a key", [](Hints&) { PressKey(); }},
        {"the form minimised", [](Hints& t) { t.Window().Minimise(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window().MovePointer(300, 200);
        Window().MovePointer(100, 15);
        Advance(HintController::HintPause);
        ASSERT_TRUE(Hint().Showing());
        c.act(*this);
        EXPECT_FALSE(Hint().Showing());
        Advance(0.01);
        EXPECT_FALSE(Hint().Showing());
        Window().minimised = false;
    }
    // On another control, that control's hint after its own pause.
    Window().MovePointer(300, 200);
    Window().MovePointer(100, 15);
    Advance(HintController::HintPause);
    Window().MovePointer(210, 85);
    Advance(HintController::HintPause);
    ASSERT_TRUE(Hint().Showing());
    EXPECT_EQ(Hint().Caption(), kResultHint);
    // A key sends the control's hint away for as long as the pointer stays on it.
    PressKey();
    Window().MovePointer(211, 85);
    Advance(HintController::HintPause);
    EXPECT_FALSE(Hint().Showing());
}

TEST_F(Hints, NothingWithoutAHintShowsOne) {
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"a label without a hint", 20, 105},
        {"a label that shows none", 20, 125},
        {"the background", 300, 200},
        {"the menu bar", 100, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window().MovePointer(c.x, c.y);
        Advance(2 * HintController::HintPause);
        EXPECT_FALSE(Hint().Showing());
    }
    EXPECT_EQ(Application->Timers().Running(), 0u);
    EXPECT_FALSE(TimerRunning());
}

// Placed whole on the screen the pointer is on: at the pointer's left edge as far as the screen
// lets it, below the cursor where there is room, else above the pointer; on one line unless that is
// wider than the screen.
TEST_F(Hints, AHintLiesWholeOnThePointersScreen) {
    TheDisplay().screens = {{0, 0, 1280, 1024}, {1280, 0, 800, 600}};
    const ScreenRect line = OneLine(kCaptionHint);
    struct Case {
        const char* where;
        ScreenPoint corner;  // the frame's
        int x, y;            // the pointer, in client coordinates
        ScreenRect expected;
    };
    // The client area lies 4 pixels right of the frame's corner, 19 below it.
    const Case cases[] = {
        {"room everywhere", {100, 100}, 100, 15, {204, 150, line.w, line.h}},
        {"at the screen's right edge", {1100, 100}, 100, 15, {1280 - line.w, 150, line.w, line.h}},
        {"at its bottom edge", {100, 985}, 100, 15, {204, 1019 - line.h, line.w, line.h}},
        {"at the second screen's right edge", {1900, 100}, 100, 15, {2080 - line.w, 150, line.w, line.h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        form.SetLeft(c.corner.x);
        form.SetTop(c.corner.y);
        Window().MovePointer(300, 200);
        Window().MovePointer(c.x, c.y);
        Advance(HintController::HintPause);
        EXPECT_EQ(Hint().BoundsRect(), c.expected);
    }
    // Wider than a narrow screen, it wraps: as wide as the screen at most, on more lines.
    TheDisplay().screens = {{0, 0, 200, 1024}};
    form.SetLeft(0);
    Window().MovePointer(300, 200);
    Window().MovePointer(100, 15);
    Advance(HintController::HintPause);
    const ScreenRect wrapped = Hint().BoundsRect();
    EXPECT_GE(wrapped.x, 0);
    EXPECT_LE(wrapped.x + wrapped.w, 200);
    EXPECT_GT(wrapped.h, line.h);
}

}  // namespace
