#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Accessible.h"
#include "Exception.h"
#include "HeardSink.h"
#include "OnTestDisplay.h"
#include "SmallForms.h"

TEST_F(MenuOnForm, CommandsStandOnTheBarAndTheNotesInASubmenu) {
    ASSERT_EQ(menu->Items().size(), 3u);
    EXPECT_EQ(menu->Items()[0], calc);
    EXPECT_TRUE(calc->Items().empty());
    EXPECT_TRUE(exit->Items().empty());
    EXPECT_EQ(about->Items(), (std::vector<TMenuItem*>{note1, note2}));
    EXPECT_EQ(menu->Form(), &form);
}

TEST_F(MenuOnForm, PickingACommandThroughTheBarRunsItsHandlerWithTheItemAsSender) {
    menu->Pick(*calc);
    menu->Pick(*exit);
    calc->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"N1", "N2", "N1"}));
}

TEST_F(MenuOnForm, NotesDoNothingWhenChosen) {
    menu->Pick(*note1);
    menu->Pick(*note2);
    note1->Click();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuOnForm, ASubmenuTitleOpensItsItemsAndIsNoCommand) {
    EXPECT_THROW(menu->Pick(*about), Exception);
    about->Click();
    EXPECT_TRUE(clicks.empty());
}

// ---- The keyboard in the bar, as assistive technologies hear of it ----

namespace {

using namespace test_widget_set;

// The main window's menu and its entry box, the keyboard played as the platform's bar moves its
// highlight: F10 onto the bar, the arrows along it, Down into a list, Escape out.
class MenuKeyboard : public OnTestDisplay {
protected:
    void SetUp() override {
        OnTestDisplay::SetUp();
        mainMenu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
        form.SetMenu(mainMenu);
        calc = Item(nullptr, "Рассчитать!");
        about = Item(nullptr, "О программе");
        note1 = Item(about, "Первая заметка");
        note2 = Item(about, "Вторая заметка");
        edit = form.InsertComponent(std::make_unique<TEdit>(&form));
        edit->SetParent(&form);
        form.Show();
        SetAccessibilitySink(&recorder);
    }
    void TearDown() override {
        SetAccessibilitySink(nullptr);
        OnTestDisplay::TearDown();
    }

    // An item on the bar where `parent` is null, else in its list.
    TMenuItem* Item(TMenuItem* parent, const char* caption) {
        auto* item = form.InsertComponent(std::make_unique<TMenuItem>(&form));
        item->SetCaption(caption);
        if (parent)
            parent->Add(*item);
        else
            mainMenu->Add(*item);
        return item;
    }

    void Highlight(int title, int row) { PeerOf(*mainMenu).Highlight({title, row}); }

    HeardSink recorder;
    TForm form{nullptr};
    TMainMenu* mainMenu = nullptr;
    TMenuItem *calc = nullptr, *about = nullptr, *note1 = nullptr, *note2 = nullptr;
    TEdit* edit = nullptr;
};

TEST_F(MenuKeyboard, TheHighlightedItemHasTheFocusAndADroppedListShowsItsRows) {
    using namespace AccessibleState;
    Highlight(0, -1);  // F10
    EXPECT_TRUE(calc->States() & Focused);
    EXPECT_FALSE(about->States() & Expanded);
    Highlight(1, -1);  // Right
    Highlight(1, 0);   // Down: the list drops, its first row highlighted
    EXPECT_TRUE(about->States() & Expanded);
    EXPECT_TRUE(note1->States() & Focused);
    EXPECT_TRUE(note2->States() & Showing);
    Highlight(1, 1);   // Down
    Highlight(1, -1);  // Escape: the list closes
    EXPECT_FALSE(note1->States() & Showing);
    Highlight(-1, -1);  // Escape: out of the bar
    EXPECT_FALSE(about->States() & Focused);
    const std::vector<std::string> expected = {
        "focus Рассчитать!",
        "focus О программе",
        "shown Первая заметка",
        "shown Вторая заметка",
        "focus Первая заметка",
        "focus Вторая заметка",
        "hidden Первая заметка",
        "hidden Вторая заметка",
        "focus О программе",
        "focus " + edit->AccessibleName(),  // the entry box has the keyboard again
    };
    EXPECT_EQ(recorder.heard, expected);
}

// A click on an item runs its command; an error the command raises is reported, and the loop goes on.
TEST_F(MenuKeyboard, AClickRunsTheCommandAndItsErrorIsReported) {
    std::vector<std::string> reported;
    Application->OnException = [&reported](const Exception& e) { reported.push_back(e.Message()); };
    int clicks = 0;
    calc->SetOnClick([&clicks](TObject*) {
        if (++clicks == 2) throw EConvertError("«abc» не является правильным числом");
    });
    PeerOf(*mainMenu).Click({0, -1});
    PeerOf(*mainMenu).Click({0, -1});
    PeerOf(*mainMenu).Click({1, 1});  // a note: nothing
    Application->OnException = nullptr;
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reported, std::vector<std::string>{"«abc» не является правильным числом"});
}

}  // namespace
