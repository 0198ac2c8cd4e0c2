// Where the controls and the menu bar's items are on the screen, as assistive technologies are told,
// on the platform's widget set in a real display: the window's place, the controls below the bar.
#include <gtest/gtest.h>

#include <memory>

#include "TEdit.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "WidgetSetSide.h"

namespace {

TMenuItem* Item(TForm& form, TMainMenu& menu, const char* caption) {
    auto* item = form.InsertComponent(std::make_unique<TMenuItem>(&form));
    item->SetCaption(caption);
    menu.Add(*item);
    return item;
}

TEST(ScreenExtents, AreTheWindowsPlaceAndBelowTheMenuBar) {
    TForm form(nullptr);
    auto* edit = form.InsertComponent(std::make_unique<TEdit>(&form));
    edit->SetParent(&form);
    edit->SetBounds(150, 10, edit->Width(), edit->Height());
    auto* menu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
    TMenuItem* calc = Item(form, *menu, "Рассчитать!");
    TMenuItem* about = Item(form, *menu, "О программе");
    auto* note = form.InsertComponent(std::make_unique<TMenuItem>(&form));
    note->SetCaption("Заметка");
    about->Add(*note);
    form.SetMenu(menu);
    form.Show();
    ASSERT_TRUE(widget_set_side::WaitUntilShowing(form));

    const AccessibleRect window = widget_set_side::ClientAreaOf(form);
    const int clientTop = window.y + widget_set_side::MenuBarRoomOf(form);
    EXPECT_EQ(edit->ScreenExtents(),
              (AccessibleRect{window.x + edit->Left(), clientTop + edit->Top(), edit->Width(), edit->Height()}));
    EXPECT_EQ(form.ScreenExtents(), window);
    const AccessibleRect bar = menu->ScreenExtents(), first = calc->ScreenExtents(), second = about->ScreenExtents();
    EXPECT_TRUE(widget_set_side::MenuBarLiesAtTheTop(bar, window));
    EXPECT_GT(first.w, 0);
    EXPECT_GE(second.x, first.x + first.w);  // the items stand in their order along the bar
    EXPECT_LE(second.x + second.w, bar.x + bar.w);
}

}  // namespace
