// The FLTK bar of a menu like the main window's, driven without a display.
#include <gtest/gtest.h>

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

#include "Exception.h"

#include "FltkSide.h"
#include "SmallForms.h"

TEST_F(MenuOnForm, CommandsStandOnTheBarAndTheNotesInASubmenu) {
    const std::vector<Fl_Menu_Item>& e = EntriesOf(*menu);
    // N1, N2, N3 { N4, N5 }, end of the bar
    ASSERT_EQ(e.size(), 7u);
    EXPECT_STREQ(e[0].label(), "Рассчитать!");
    EXPECT_FALSE(e[0].submenu());
    EXPECT_FALSE(e[1].submenu());
    EXPECT_TRUE(e[2].submenu());
    EXPECT_STREQ(e[3].label(), "Первая заметка");
    EXPECT_STREQ(e[4].label(), "Вторая заметка");
    EXPECT_EQ(e[5].label(), nullptr);
    EXPECT_EQ(e[6].label(), nullptr);
    EXPECT_EQ(BarOf(*menu)->menu(), e.data());
    EXPECT_EQ(BarOf(*menu)->tooltip(), nullptr);
}

TEST_F(MenuOnForm, ACaptionChangeReachesTheBar) {
    exit->SetCaption("Выход");
    EXPECT_STREQ(EntriesOf(*menu)[1].label(), "Выход");
}
