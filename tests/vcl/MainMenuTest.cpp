#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exception.h"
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
