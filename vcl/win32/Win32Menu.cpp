/*
 * Builds Windows' menu bar from the toolkit's entries, then turns the form window's menu messages
 * back into places in those entries. SetEntries keeps the entries, and Build makes them into items
 * once a window shows the bar. Each entry becomes one bar item: a command on the bar, or a popup
 * list of rows. Every command gets an id that indexes commands_, and lists_ holds each title's
 * list. Glyph bitmaps live in glyphs_ and are tied to items through item data, which OwnerDraw
 * reads. Command and Selected map WM_COMMAND and WM_MENUSELECT back to a MenuPlace, and the
 * extents give readers screen rectangles.
 */
#include "Win32Menu.h"

#include "Win32Pixels.h"
#include "Win32Text.h"
#include "Win32Windows.h"

namespace {
// Commands' ids start here; 0 is no command.
constexpr UINT kFirstCommand = 1;

// The caption as written: a '&' marks no key.
std::wstring MenuText(const std::string& caption) {
    // Each '&' is doubled so Windows shows it rather than underlining the next character: "Save &
    // Quit" becomes "Save && Quit".
    std::wstring text;
    for (const wchar_t c : Widen(caption)) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

// Corners to left, top, width and height: {10, 20, 110, 40} gives {10, 20, 100, 20}.
AccessibleRect Extents(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
}  // namespace

// The bar is made at once and stays empty until Build.
Win32Menu::Win32Menu(MenuPeerEvents& events) : events_(events), bar_(CreateMenu()) {}

Win32Menu::~Win32Menu() {
    // A window destroys the bar it shows: the bar leaves it first.
    if (window_ && GetMenu(window_) == bar_) SetMenu(window_, nullptr);
    DestroyMenu(bar_);
    // The glyph bitmaps go with Clear.
    Clear();
}

// A dynamic_cast on a reference throws std::bad_cast for a peer of another kind.
Win32Menu& Win32Menu::Of(MenuPeer& peer) { return dynamic_cast<Win32Menu&>(peer); }

void Win32Menu::AttachTo(HWND window) {
    window_ = window;
    // A new window starts with nothing highlighted; the items are made only the first time, and
    // not again for a later window.
    highlighted_ = {};
    if (window_ && !built_) Build();
}

// Deleting position 0 until none is left empties the bar, and each popup list goes with its item,
// so lists_ only forgets the handles.
void Win32Menu::Clear() {
    // Deleting an item destroys the list it opens.
    while (GetMenuItemCount(bar_) > 0) DeleteMenu(bar_, 0, MF_BYPOSITION);
    for (const HBITMAP glyph : glyphs_) DeleteObject(glyph);
    glyphs_.clear();
    lists_.clear();
    commands_.clear();
}

// Ids run from 1 in the order Build asks: the third place asked for gets id 3, and commands_[2]
// holds it.
UINT Win32Menu::CommandFor(MenuPlace place) {
    commands_.push_back(place);
    return kFirstCommand + static_cast<UINT>(commands_.size() - 1);
}

// Nothing is set for a null or empty picture, or where no bitmap could be made. The item data
// becomes the new count, the glyph's index + 1, so 0 stays "no glyph". HBMMENU_CALLBACK makes
// Windows ask through WM_MEASUREITEM and WM_DRAWITEM.
void Win32Menu::SetGlyph(HMENU menu, UINT position, const TPicture* glyph) {
    if (!glyph || glyph->Empty()) return;
    const HBITMAP bitmap = GlyphBitmap(*glyph);
    if (!bitmap) return;
    glyphs_.push_back(bitmap);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_BITMAP | MIIM_DATA;
    info.hbmpItem = HBMMENU_CALLBACK;
    info.dwItemData = glyphs_.size();
    SetMenuItemInfoW(menu, position, TRUE, &info);
}

LRESULT Win32Menu::OwnerDraw(UINT message, LPARAM lParam) const {
    // Data outside 1..count, 0 included, names no glyph.
    const auto glyphOf = [this](ULONG_PTR data) -> HBITMAP {
        return data >= 1 && data <= glyphs_.size() ? glyphs_[data - 1] : nullptr;
    };
    if (message == WM_MEASUREITEM) {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        const HBITMAP glyph = item->CtlType == ODT_MENU ? glyphOf(item->itemData) : nullptr;
        BITMAP size{};
        if (!glyph || !GetObjectW(glyph, sizeof size, &size)) return FALSE;
        // The item is made as large as its glyph.
        item->itemWidth = static_cast<UINT>(size.bmWidth);
        item->itemHeight = static_cast<UINT>(size.bmHeight);
        return TRUE;
    }
    // Any message other than WM_MEASUREITEM is read as WM_DRAWITEM.
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const HBITMAP glyph = item->CtlType == ODT_MENU ? glyphOf(item->itemData) : nullptr;
    BITMAP size{};
    if (!glyph || !GetObjectW(glyph, sizeof size, &size)) return FALSE;
    // At the left of the place Windows gives it, in the middle of its height.
    const RECT& place = item->rcItem;
    // Centred in height: an item from 100 to 120 with a 16-pixel glyph draws it from 102.
    const int top = place.top + (place.bottom - place.top - size.bmHeight) / 2;
    const HDC memory = CreateCompatibleDC(item->hDC);
    const HGDIOBJ before = SelectObject(memory, glyph);
    // Constant alpha 255 with AC_SRC_ALPHA blends by each pixel's own alpha, which takes
    // premultiplied pixels, as GlyphBitmap makes them.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(
        item->hDC, place.left, top, size.bmWidth, size.bmHeight, memory, 0, 0, size.bmWidth, size.bmHeight, blend);
    // The memory DC gets its own bitmap back before it is deleted.
    SelectObject(memory, before);
    DeleteDC(memory);
    return TRUE;
}

void Win32Menu::SetEntries(const std::vector<MenuEntry>& entries) {
    // Built now where a window shows the bar, else by AttachTo.
    entries_ = entries;
    built_ = false;
    if (window_) Build();
}

void Win32Menu::Build() {
    Clear();
    built_ = true;
    // Each entry appends one bar item, so an entry's index is its bar position and its index in
    // lists_.
    for (std::size_t title = 0; title < entries_.size(); ++title) {
        const MenuEntry& entry = entries_[title];
        HMENU list = nullptr;
        if (entry.items.empty()) {
            // A command on the bar is the place {title, -1}.
            AppendMenuW(bar_, MF_STRING, CommandFor({static_cast<int>(title), -1}), MenuText(entry.caption).c_str());
        } else {
            list = CreatePopupMenu();
            for (std::size_t row = 0; row < entry.items.size(); ++row) {
                AppendMenuW(list, MF_STRING, CommandFor({static_cast<int>(title), static_cast<int>(row)}),
                            MenuText(entry.items[row].caption).c_str());
                SetGlyph(list, static_cast<UINT>(row), entry.items[row].glyph);
            }
            AppendMenuW(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(list), MenuText(entry.caption).c_str());
        }
        // The bar item's glyph, at the position just appended.
        SetGlyph(bar_, static_cast<UINT>(title), entry.glyph);
        // Null for a command, so lists_ keeps one slot per title.
        lists_.push_back(list);
    }
    // Windows redraws a window's bar only when told.
    if (window_) DrawMenuBar(window_);
}

// Reports the place as chosen without Windows.
void Win32Menu::Pick(MenuPlace place) { events_.Chosen(place); }

void Win32Menu::Command(WORD id) {
    // Id 0, or one past the last command, is ignored.
    if (id < kFirstCommand || id - kFirstCommand >= commands_.size()) return;
    events_.Chosen(commands_[id - kFirstCommand]);
}

// The bar names a list's title by its position, a command by its id; a list names its rows by id.
void Win32Menu::Selected(WPARAM wParam, LPARAM lParam) {
    // WM_MENUSELECT: the item in the low word, flags in the high word, the menu in lParam. A null
    // menu (the menu closing) leaves `now` as it is made, so the highlight resets.
    const auto menu = reinterpret_cast<HMENU>(lParam);
    const WORD item = LOWORD(wParam), flags = HIWORD(wParam);
    MenuPlace now;
    // A bar item that opens a list is named by its position.
    if (menu == bar_ && (flags & MF_POPUP)) {
        now = {item, -1};
    } else if (menu && item >= kFirstCommand && item - kFirstCommand < commands_.size()) {
        now = commands_[item - kFirstCommand];
    } else if (menu && menu != bar_) {
        // A list is open with no row highlighted: the keyboard is on its title.
        for (std::size_t title = 0; title < lists_.size(); ++title)
            if (lists_[title] == menu) now = {static_cast<int>(title), -1};
    }
    // Only a change is reported.
    if (now == highlighted_) return;
    highlighted_ = now;
    events_.HighlightChanged();
}

AccessibleRect Win32Menu::ItemExtents(MenuPlace place) const {
    // Empty with no window, or for a title out of range.
    if (!window_ || place.title < 0 || static_cast<std::size_t>(place.title) >= lists_.size()) return {};
    RECT r{};
    const bool found =
        place.row < 0
            ? GetMenuItemRect(window_, bar_, static_cast<UINT>(place.title), &r)
            : lists_[static_cast<std::size_t>(place.title)] &&
                  GetMenuItemRect(
                      nullptr, lists_[static_cast<std::size_t>(place.title)], static_cast<UINT>(place.row), &r);
    return found ? Extents(r) : AccessibleRect{};
}

AccessibleRect Win32Menu::ScreenExtents() const {
    MENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    // The whole bar's rectangle on the screen; empty with no window, or when Windows cannot give
    // it.
    if (!window_ || !GetMenuBarInfo(window_, OBJID_MENU, 0, &bar)) return {};
    return Extents(bar.rcBar);
}
