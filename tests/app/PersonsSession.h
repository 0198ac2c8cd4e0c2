#pragma once

// A person's whole session with the running program, as the tests that watch a whole run play it: a
// click in the entry box, typing, its context menu, the clipboard both ways with another program,
// Calculate, a hint, the error box and OK, then Exit. Include it after gtest.

#include <string>

#include "ProgramEntryMenu.h"

namespace running_program {

class PersonsSession : public ProgramEntryMenu {
protected:
    // Plays the session up to Exit chosen; the program is ending then.
    void PlayUntilExit() {
        // A click in the entry box, typing, and the arrow keys at its ends.
        const auto [x, y] = InEntry(EntryPlace().width / 2);
        ASSERT_TRUE(Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
        Type("47");
        ASSERT_TRUE(Keys({"Home", "Left", "End", "Right"}));
        // The context menu: everything selected, then copied for another program.
        Choose(SelectAllRow);
        Choose(CopyRow);
        EXPECT_EQ(xclip::Pasted(), "47") << "the entry's menu did not copy";
        // The keys with the clipboard: another program's text pasted, and copied back.
        Offer("100");
        const Pixels before = EntryPixels();
        ASSERT_TRUE(Keys({"ctrl+a", "ctrl+v"}));
        ASSERT_TRUE(EntryRedrawn(before)) << "nothing was pasted";
        EXPECT_EQ(EntryText(), "100");

        Calculate();
        EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()); })) << "100 should calculate";

        // A hint: the pointer rests on Label1's caption.
        MovePointer(OnScreen(kClientWidth - 10, kClientHeight - 10));
        MovePointer(OnScreen(100, 20));
        EXPECT_TRUE(WaitUntil([this] { return !Tooltips().empty(); })) << "no hint showed";

        // The error box, and OK.
        Type("abc");
        Calculate();
        std::optional<Window> box;
        ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()).has_value(); })) << "no error box for abc";
        ClickOk(*box);
        ASSERT_TRUE(WaitUntil([this] { return !ErrorBox(); })) << "OK should close the error box";

        ClickMenuItem(1);
    }
};

}  // namespace running_program
