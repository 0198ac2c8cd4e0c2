#include <gtest/gtest.h>

#include <memory>

#include "OnTestDisplay.h"
#include "SmallForms.h"

TEST_F(FormWithoutDisplay, OuterSizeLessTheFrameIsTheClientAreaAndTheMenuBarTakesItsTop) {
    EXPECT_EQ(form.ClientWidth(), 668);
    EXPECT_EQ(form.ClientHeight(), 348);
    AddMenu();
    EXPECT_EQ(form.Width(), 676);
    EXPECT_EQ(form.Height(), 375);
    EXPECT_EQ(form.ClientWidth(), 668);
    EXPECT_EQ(form.ClientHeight(), 348 - TForm::MenuBarHeight);
}

TEST_F(FormWithoutDisplay, TheEntryBoxLiesAboveEveryDrawnControlWhateverItsCreationOrder) {
    // Created between the label and the bevel, the entry box still ends up last, i.e. on top.
    ASSERT_EQ(form.Controls().size(), 3u);
    EXPECT_EQ(form.Controls()[0], label);
    EXPECT_EQ(form.Controls()[1], bevel);
    EXPECT_EQ(form.Controls()[2], edit);
}

TEST_F(FormWithoutDisplay, TheTopmostVisibleControlIsTheOneUnderThePoint) {
    EXPECT_EQ(form.ControlAt(20, 85), bevel);  // the frame lies over its caption
    bevel->SetVisible(false);
    EXPECT_EQ(form.ControlAt(20, 85), label);
    EXPECT_EQ(form.ControlAt(15, 78), nullptr);
    EXPECT_EQ(form.ControlAt(400, 20), edit);
}

TEST_F(FormWithoutDisplay, AHintShowsByShowHintUnlessTheControlTakesItsParentsSetting) {
    struct Case {
        bool parentShowHint, showHint, formShowHint, shown;
    };
    const Case cases[] = {
        {false, true, false, true},
        {false, false, true, false},
        {true, false, true, true},
        {true, true, false, false},
    };
    label->SetHint("Результат расчёта");
    for (const Case& c : cases) {
        label->SetShowHint(c.showHint);
        label->SetParentShowHint(c.parentShowHint);
        form.SetShowHint(c.formShowHint);
        EXPECT_EQ(label->HintShown(), c.shown);
    }
}

TEST_F(FormWithoutDisplay, ControlsTakeTheFormsFontUntilGivenTheirOwn) {
    TFont big;
    big.Height = -19;
    big.Style = {fsBold};
    form.SetFont(TFont{});
    label->SetFont(big);
    TFont window;
    window.Name = "Arial";
    form.SetFont(window);
    EXPECT_EQ(label->Font(), big);
    EXPECT_EQ(bevel->Font().Name, "Arial");
    EXPECT_EQ(edit->Font().Name, "Arial");
}

// ---- Focus and cursors, on the test display ----

namespace {

using namespace test_widget_set;

// Two entry boxes among drawn controls, as Tab meets them.
class FormOnTestDisplay : public OnTestDisplay {
protected:
    FormOnTestDisplay() {
        label = NewControl<TLabel>(form, 16, 80, 179, 13);
        first = NewControl<TEdit>(form, 359, 10, 113, 21);
        bevel = NewControl<TBevel>(form, 15, 78, 182, 17);
        second = NewControl<TEdit>(form, 359, 40, 113, 21);
        first->SetText("0");
        second->SetText("1500");
    }

    TForm form{nullptr};
    TLabel* label = nullptr;
    TEdit *first = nullptr, *second = nullptr;
    TBevel* bevel = nullptr;
};

// Opening, the form gives the keyboard to its first entry box, its text selected: what the user
// types replaces it.
TEST_F(FormOnTestDisplay, OpeningGivesTheFirstEntryTheKeyboardWithItsTextSelected) {
    form.Show();
    EXPECT_TRUE(PeerOf(*first).Focused());
    EXPECT_EQ(form.FocusedControl(), first);
    EXPECT_EQ(PeerOf(*first).selectionStart, 0);
    EXPECT_EQ(PeerOf(*first).selectionEnd, 1);
}

// Tab goes from entry to entry, round at the end, past drawn controls and hidden boxes, and selects
// the text of the box it comes to.
TEST_F(FormOnTestDisplay, TabGoesRoundTheEntriesSelectingEachText) {
    form.Show();
    PeerOf(form).PressTab();
    EXPECT_TRUE(PeerOf(*second).Focused());
    EXPECT_EQ(PeerOf(*second).selectionStart, 0);
    EXPECT_EQ(PeerOf(*second).selectionEnd, 4);
    PeerOf(*first).Select(1, 1);
    PeerOf(form).PressTab();
    EXPECT_TRUE(PeerOf(*first).Focused());
    EXPECT_EQ(PeerOf(*first).selectionEnd, 1) << "its whole text selected again";
    second->SetVisible(false);
    PeerOf(form).PressTab();
    EXPECT_TRUE(PeerOf(*first).Focused()) << "a hidden box is passed by";
}

TEST_F(FormOnTestDisplay, AnEntryAloneKeepsTheKeyboardOnTabAndSelectsItsText) {
    second->SetVisible(false);
    form.Show();
    PeerOf(*first).Type("47");
    PeerOf(form).PressTab();
    EXPECT_TRUE(PeerOf(*first).Focused());
    EXPECT_EQ(PeerOf(*first).selectionStart, 0);
    EXPECT_EQ(PeerOf(*first).selectionEnd, 2);
}

// The pointer's cursor is the topmost control's under it: the frame's over its caption; the drag
// cursor is drawn by the toolkit, made once for every form, and goes with the display.
TEST_F(FormOnTestDisplay, ThePointerShowsTheCursorOfTheControlUnderIt) {
    label->SetCursor(crCross);
    bevel->SetCursor(crHelp);
    first->SetCursor(crDrag);
    form.Show();
    struct Case {
        const char* where;
        int x, y;
        TCursor cursor;
        bool drawn;
    };
    const Case cases[] = {
        {"the frame over the caption", 20, 85, crHelp, false},
        {"the entry", 400, 20, crDrag, true},
        {"the background", 300, 200, crDefault, false},
        {"the menu bar", 20, -5, crDefault, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PeerOf(form).MovePointer(c.x, c.y);
        EXPECT_EQ(PeerOf(form).cursor, c.cursor);
        EXPECT_EQ(PeerOf(form).drawnCursor != nullptr, c.drawn);
    }
    TForm other(nullptr);
    auto* entry = other.InsertComponent(std::make_unique<TEdit>(&other));
    entry->SetParent(&other);
    entry->SetCursor(crDrag);
    other.Show();
    PeerOf(other).MovePointer(5, 5);
    PeerOf(form).MovePointer(400, 20);
    EXPECT_EQ(PeerOf(other).drawnCursor, PeerOf(form).drawnCursor) << "one drag cursor for every form";
}

}  // namespace
