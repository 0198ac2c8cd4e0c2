#pragma once

#include <windows.h>

#include <vector>

#include "MenuPeer.h"

// A menu bar as Windows' own (an HMENU in its form's frame): an item without sub-items is a
// command on the bar, which acts at once when clicked; one with sub-items drops them in a list.
// Each item shows its glyph beside its caption, drawn by the menu when Windows asks for it
// (HBMMENU_CALLBACK) and blended by its transparency over what Windows drew there, the bar's
// colour or the highlight's (Wine draws a bitmap item's transparent pixels black). F10, Alt, the
// arrows, Enter and Escape are Windows'. The bar's text is the system's menu font: the toolkit's
// font for it goes unused.
class Win32Menu : public MenuPeer {
public:
    explicit Win32Menu(MenuPeerEvents& events);
    ~Win32Menu() override;
    Win32Menu(const Win32Menu&) = delete;
    Win32Menu& operator=(const Win32Menu&) = delete;

    // The Win32 side of a peer this widget set made.
    static Win32Menu& Of(MenuPeer& peer);

    HMENU Bar() const { return bar_; }
    // The form's window shows the bar from now on (null: none does). The bar's items are made once
    // a window shows it: a menu read from a layout is given its items one by one before that.
    void AttachTo(HWND window);

    void SetEntries(const std::vector<MenuEntry>& entries) override;
    void Pick(MenuPlace place) override;
    MenuPlace Highlighted() const override { return highlighted_; }
    AccessibleRect ItemExtents(MenuPlace place) const override;
    AccessibleRect ScreenExtents() const override;

    // What the form's window hears of the bar: a command chosen (WM_COMMAND), and the item the
    // keyboard or the pointer is on (WM_MENUSELECT).
    void Command(WORD id);
    void Selected(WPARAM wParam, LPARAM lParam);
    // WM_MEASUREITEM and WM_DRAWITEM for a glyph; TRUE where it was the bar's.
    LRESULT OwnerDraw(UINT message, LPARAM lParam) const;

private:
    void Build();
    void Clear();
    // The command's id for the item at `place`.
    UINT CommandFor(MenuPlace place);
    void SetGlyph(HMENU menu, UINT position, const TPicture* glyph);

    MenuPeerEvents& events_;
    std::vector<MenuEntry> entries_;  // what the bar shows, made into items once a window shows it
    bool built_ = false;
    HMENU bar_;
    std::vector<HMENU> lists_;         // each bar item's list, null for a command
    std::vector<MenuPlace> commands_;  // by id, less the first
    std::vector<HBITMAP> glyphs_;      // 32-bit premultiplied; an item's data is its glyph's index + 1
    HWND window_ = nullptr;
    MenuPlace highlighted_;
};
