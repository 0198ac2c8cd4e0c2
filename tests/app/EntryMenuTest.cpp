// The entry box of the built program as a person uses it with the desktop's clipboard: its context
// menu opened with the right button or from the keyboard, and text carried to and from another
// program. The other program is xclip, an independent X client: it holds what it is told on the
// clipboard, and prints what the clipboard holds. What the entry holds is read that way too: select
// all, copy, and ask xclip.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "ProgramEntryMenu.h"

namespace {

using namespace running_program;

// The opening "0" with the caret after it: "Выделить все" selects it, and what is typed replaces
// it (were it not selected, 47 would make "047").
TEST_F(ProgramEntryMenu, SelectAllThenTypingReplacesTheEntry) {
    ASSERT_TRUE(Keys({"End"}));
    Choose(SelectAllRow);
    TypeAsItStands("47");
    EXPECT_EQ(EntryText(), "47");
    Calculate();
    EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()); })) << "47 should calculate";
    EXPECT_TRUE(WarningHidden());
}

// From the keyboard alone: Shift+F10 or the Menu key opens the menu at the middle of the box, Up
// comes round to its last item, "Выделить все", and Enter chooses it.
class ProgramEntryMenuKey : public ProgramEntryMenu, public testing::WithParamInterface<const char*> {};

TEST_P(ProgramEntryMenuKey, OpensTheMenuAndChoosesWithTheKeys) {
    ASSERT_TRUE(Keys({"End", GetParam()}));
    const auto menu = OpenMenu();
    ASSERT_TRUE(menu.has_value()) << "no menu opened";
    const x_screen::Rect at = screen_.Bounds(menu->first);
    const auto [middleX, middleY] = InEntry(EntryPlace().width / 2);
    EXPECT_EQ(at.x, middleX);
    EXPECT_EQ(at.y, middleY);
    EXPECT_EQ(menu->second.shape, "g|gggg|A");
    ASSERT_TRUE(Xdotool({"key", "Up", "Return"}));
    ASSERT_TRUE(MenuGone());
    TypeAsItStands("15000");
    EXPECT_EQ(EntryText(), "15000");
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgramEntryMenuKey, testing::Values("shift+F10", "Menu"), [](const auto& test) {
    return std::string(test.param[0] == 's' ? "ShiftF10" : "MenuKey");
});

// Text copied in another program pastes into the entry, over its selection, and calculates.
TEST_F(ProgramEntryMenu, TextCopiedElsewherePastesIntoTheEntry) {
    Offer("47");
    const Pixels before = EntryPixels();
    Choose(PasteRow);
    ASSERT_TRUE(EntryRedrawn(before)) << "nothing was pasted";
    Calculate();
    EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()); }))
        << "the pasted 47 should calculate";
    EXPECT_TRUE(WarningHidden()) << "the 0 was calculated: nothing was pasted";
}

// Text copied from the entry pastes into another program, Cyrillic letters and all; the way in
// carries them too.
TEST_F(ProgramEntryMenu, TextCopiedFromTheEntryPastesElsewhere) {
    Offer("12,5 кОм");
    const Pixels before = EntryPixels();
    ASSERT_TRUE(Keys({"ctrl+v"}));
    ASSERT_TRUE(EntryRedrawn(before)) << "nothing was pasted";
    ASSERT_TRUE(Keys({"shift+Home"}));
    Choose(CopyRow);
    // xclip leaves once another program has taken the clipboard from it.
    EXPECT_TRUE(WaitUntil([this] { return !clipboardOwner_->Running(); })) << "Quarvel did not copy";
    EXPECT_EQ(xclip::Pasted(), "12,5 кОм");
}

}  // namespace
