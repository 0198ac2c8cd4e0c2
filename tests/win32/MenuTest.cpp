// The menu bar: Windows' own in the form's frame, its commands and lists, glyphs, and what it tells
// its menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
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

    // The glyphs are the menu's to draw, when Windows asks (the items' data says which).
    for (const auto& [items, position, shown] :
         {std::tuple{Bar(), 0u, true}, std::tuple{Bar(), 1u, false}, std::tuple{Bar(), 2u, true},
          std::tuple{list, 0u, false}, std::tuple{list, 1u, true}}) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_BITMAP | MIIM_DATA;
        ASSERT_TRUE(GetMenuItemInfoW(items, position, TRUE, &info));
        EXPECT_EQ(info.hbmpItem == HBMMENU_CALLBACK, shown) << position;
        EXPECT_EQ(info.dwItemData != 0, shown) << position;
    }
}

// A glyph is drawn with its transparency over what the bar shows beneath it, its own colour and
// the highlight alike: its transparent pixel takes the colour beside the glyph. (Its first row is
// red, lime, blue; its second white, black and a transparent pixel.)
TEST_F(MenuOnForm, DrawsEachGlyphWithItsTransparencyNormalAndHighlighted) {
    form->Show();
    ASSERT_TRUE(RunUntil([this] { return IsWindowVisible(Window()) != FALSE; }));
    const auto look = [this](const char* state) {
        SCOPED_TRACE(state);
        RedrawWindow(Window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        Settle(std::chrono::milliseconds(100));
        RECT item{};
        ASSERT_TRUE(GetMenuItemRect(Window(), Bar(), 0, &item));
        const HDC screen = GetDC(nullptr);
        bool found = false;
        for (int y = item.top; y + 1 < item.bottom && !found; ++y)
            for (int x = item.left + 1; x + 3 < item.right && !found; ++x) {
                if (GetPixel(screen, x, y) != RGB(255, 0, 0) || GetPixel(screen, x + 1, y) != RGB(0, 255, 0) ||
                    GetPixel(screen, x + 2, y) != RGB(0, 0, 255))
                    continue;
                found = true;
                EXPECT_EQ(GetPixel(screen, x + 1, y + 1), RGB(0, 0, 0));
                EXPECT_EQ(GetPixel(screen, x + 2, y + 1), GetPixel(screen, x - 1, y + 1))
                    << "the transparent pixel shows what lies beside the glyph";
            }
        ReleaseDC(nullptr, screen);
        EXPECT_TRUE(found) << "the glyph is not on the bar";
    };
    look("normal");
    HiliteMenuItem(Window(), Bar(), 0, MF_BYPOSITION | MF_HILITE);
    look("highlighted");
    HiliteMenuItem(Window(), Bar(), 0, MF_BYPOSITION | MF_UNHILITE);
    form->Hide();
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
