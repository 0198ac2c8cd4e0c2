// The menu bar: Windows' own in the form's frame, its commands and lists, glyphs, and what it tells
// its menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PeerRecorders.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

class MenuOnForm : public testing::Test {
protected:
    MenuOnForm() {
        DisplayObserver();
        glyph = TPicture::FromResource("pixels.png");
        menu->SetEntries({{"Рассчитать!", &glyph, {}},
                          {"R&D", nullptr, {}},
                          {"О программе", &glyph, {{"Первая заметка", nullptr, {}}, {"Вторая", &glyph, {}}}}});
        form->SetMenu(menu.get(), 20);
        form->SetClientSize(400, 100);
    }
    ~MenuOnForm() override { form->SetMenu(nullptr, 0); }

    HWND Window() { return WindowOf(*form); }
    HMENU Bar() { return GetMenu(Window()); }
    UINT IdAt(HMENU list, int position) { return GetMenuItemID(list, position); }

    TPicture glyph;
    FormEvents formEvents;
    MenuEvents events;
    std::unique_ptr<FormPeer> form = widget_set::NewForm(formEvents);
    std::unique_ptr<MenuPeer> menu = widget_set::NewMenu(events);
};

std::wstring ItemText(HMENU menu, UINT position) {
    wchar_t text[256] = L"";
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    return text;
}

// Items without sub-items are commands on the bar, one with sub-items drops a list; each shows
// its glyph as a bitmap; a '&' marks no key.
TEST_F(MenuOnForm, IsTheWindowsOwnBarWithCommandsAListAndGlyphs) {
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(GetMenuItemCount(Bar()), 3);
    EXPECT_NE(IdAt(Bar(), 0), static_cast<UINT>(-1));
    EXPECT_NE(IdAt(Bar(), 1), static_cast<UINT>(-1));
    const HMENU list = GetSubMenu(Bar(), 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetMenuItemCount(list), 2);
    EXPECT_EQ(ItemText(Bar(), 0), Widen("Рассчитать!"));
    EXPECT_EQ(ItemText(Bar(), 1), L"R&&D");
    EXPECT_EQ(ItemText(list, 1), Widen("Вторая"));

    struct Glyph {
        HMENU menu;
        UINT position;
        bool shown;
    };
    for (const Glyph g : {Glyph{Bar(), 0, true}, Glyph{Bar(), 1, false}, Glyph{Bar(), 2, true}, Glyph{list, 0, false},
                          Glyph{list, 1, true}}) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_BITMAP;
        ASSERT_TRUE(GetMenuItemInfoW(g.menu, g.position, TRUE, &info));
        EXPECT_EQ(info.hbmpItem != nullptr, g.shown) << g.position;
        if (!info.hbmpItem) continue;
        BITMAP bitmap{};
        GetObjectW(info.hbmpItem, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, glyph.Width());
        EXPECT_EQ(bitmap.bmHeight, glyph.Height());
        EXPECT_EQ(bitmap.bmBitsPixel, 32);
    }
}

// A command chosen (WM_COMMAND), or picked by the program, is told with its place.
TEST_F(MenuOnForm, TellsTheCommandChosenByItsPlace) {
    const HMENU list = GetSubMenu(Bar(), 2);
    SendMessageW(Window(), WM_COMMAND, IdAt(Bar(), 1), 0);
    SendMessageW(Window(), WM_COMMAND, IdAt(list, 1), 0);
    SendMessageW(Window(), WM_COMMAND, IdAt(Bar(), 0), 0);
    menu->Pick({2, 0});
    const std::vector<MenuPlace> expected = {{1, -1}, {2, 1}, {0, -1}, {2, 0}};
    EXPECT_EQ(events.chosen, expected);
}

// The item the keyboard or the pointer is on (WM_MENUSELECT): a title on the bar, a row of an open
// list, none once the menu closes.
TEST_F(MenuOnForm, FollowsTheHighlightedItem) {
    const HMENU list = GetSubMenu(Bar(), 2);
    struct Step {
        WPARAM wParam;
        HMENU menu;
        MenuPlace highlighted;
    };
    const Step steps[] = {
        {MAKEWPARAM(IdAt(Bar(), 0), MF_HILITE), Bar(), {0, -1}},
        {MAKEWPARAM(2, MF_HILITE | MF_POPUP), Bar(), {2, -1}},
        {MAKEWPARAM(IdAt(list, 1), MF_HILITE), list, {2, 1}},
        {MAKEWPARAM(0, 0xFFFF), nullptr, {-1, -1}},
    };
    int changes = 0;
    for (const Step& s : steps) {
        SendMessageW(Window(), WM_MENUSELECT, s.wParam, reinterpret_cast<LPARAM>(s.menu));
        EXPECT_EQ(menu->Highlighted(), s.highlighted);
        EXPECT_EQ(events.highlightChanges, ++changes);
    }
}

// Where the bar and its titles stand on the screen: above the client area, in their order.
TEST_F(MenuOnForm, SaysWhereItsItemsStand) {
    form->Show();
    ASSERT_TRUE(RunUntil([this] { return IsWindowVisible(Window()) != FALSE; }));
    const AccessibleRect bar = menu->ScreenExtents(), client = form->ScreenExtents();
    EXPECT_EQ(bar.x, client.x);
    EXPECT_LT(bar.y, client.y);
    int right = bar.x;
    for (int title = 0; title < 3; ++title) {
        const AccessibleRect item = menu->ItemExtents({title, -1});
        EXPECT_GE(item.x, right);
        EXPECT_GT(item.w, 0);
        EXPECT_GE(item.y, bar.y);
        right = item.x + item.w;
    }
    EXPECT_LE(right, bar.x + bar.w);
    EXPECT_EQ(menu->ItemExtents({2, 0}), AccessibleRect{});  // its list is closed
    form->Hide();
}

}  // namespace
