// The entry box's editing that needs no display: undo, delete and select all on FLTK's widget.
// The keys, the menu and the clipboard are the display tests' (EntryContextMenuTest).
#include <gtest/gtest.h>

#include <FL/Fl_Input.H>

#include <string>
#include <utility>
#include <vector>

#include "TEdit.h"

#include "FltkSide.h"

namespace {
class EditWithoutDisplay : public testing::Test {
protected:
    Fl_Input& Input() { return InputOf(edit); }
    // The caret, then the other end of the selection.
    std::pair<int, int> Selection() { return {Input().position(), Input().mark()}; }

    TEdit edit{nullptr};
};

// Delete takes the selection; undoing puts it back selected; undoing again deletes it again.
TEST_F(EditWithoutDisplay, DeleteUndoesAndRedoes) {
    edit.SetText("1234");
    EXPECT_FALSE(edit.CanUndo()) << "a text the program sets is nothing to undo";
    Input().position(3, 1);
    edit.ClearSelection();
    EXPECT_EQ(edit.Text(), "14");
    EXPECT_EQ(Selection(), std::make_pair(1, 1));
    ASSERT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(Selection(), std::make_pair(3, 1));
    edit.Undo();
    EXPECT_EQ(edit.Text(), "14");
    EXPECT_EQ(Selection(), std::make_pair(1, 1));
}

// Without a selection, delete and undo leave the box alone; setting the text forgets the change.
TEST_F(EditWithoutDisplay, NothingToDeleteOrUndo) {
    edit.SetText("47");
    Input().position(1);
    edit.ClearSelection();
    edit.Undo();
    EXPECT_EQ(edit.Text(), "47");
    EXPECT_FALSE(edit.CanUndo());
    Input().position(2, 0);
    edit.ClearSelection();
    edit.SetText("100");
    edit.Undo();
    EXPECT_EQ(edit.Text(), "100");
}

TEST_F(EditWithoutDisplay, SelectAllPutsTheCaretAfterTheText) {
    edit.SetText("1500");
    Input().position(2);
    edit.SelectAll();
    EXPECT_EQ(Selection(), std::make_pair(4, 0));
}
}  // namespace

// What an assistive technology hears of the selection, each time a command changes it: the run
// selected then, in characters.
class SelectionHeard : public AccessibleSink {
public:
    SelectionHeard() { SetAccessibilitySink(this); }
    ~SelectionHeard() override { SetAccessibilitySink(nullptr); }
    SelectionHeard(const SelectionHeard&) = delete;
    SelectionHeard& operator=(const SelectionHeard&) = delete;

    std::vector<std::string> heard;

    void SelectionChanged(Accessible& text) override {
        const AccessibleRange selected = text.Selection();
        heard.push_back(std::to_string(selected.start) + "-" + std::to_string(selected.end));
    }
    void FocusChanged(Accessible&) override {}
    void TextChanged(Accessible&, const std::string&) override {}
    void CaretMoved(Accessible&, int) override {}
    void ShowingChanged(Accessible&, bool) override {}
    void WindowActivated(Accessible&) override {}
    void WindowDeactivated(Accessible&) override {}
    void ChildAdded(Accessible&, int, Accessible&) override {}
    void ChildRemoved(Accessible&, int, Accessible&) override {}
    void Gone(Accessible&) override {}
    bool KeyEvent(const AccessibleKey&) override { return false; }
};

// A run selected, changed or gone is told, once; a command that leaves it as it was tells nothing.
TEST_F(EditWithoutDisplay, TheSelectionIsToldAsCommandsChangeIt) {
    edit.SetText("Кварвел");
    SelectionHeard listener;
    edit.SelectAll();
    edit.SelectAll();
    edit.ClearSelection();
    edit.ClearSelection();
    edit.Undo();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"0-7", "0-0", "0-7"}));
    EXPECT_EQ(edit.Selection(), (AccessibleRange{0, 7}));
}
