#pragma once

#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Multi_Label.H>
#include <FL/Fl_RGB_Image.H>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MenuBarWidget.h"
#include "MenuKeyboard.h"
#include "MenuPeer.h"

// A menu bar as FLTK's bar widget, which the keyboard reaches too (MenuKeyboard). Its items show no
// tooltips.
class FltkMenu : public MenuPeer {
public:
    explicit FltkMenu(MenuPeerEvents& events);
    ~FltkMenu() override;

    // The FLTK side of a peer this widget set made.
    static FltkMenu& Of(MenuPeer& peer);

    MenuBarWidget& Bar() const { return *bar_; }
    MenuKeyboard& Keyboard() { return keyboard_; }
    // The FLTK entries as shown now, for tests that look at the bar.
    const std::vector<Fl_Menu_Item>& Entries() const { return entries_; }

    void SetEntries(const std::vector<MenuEntry>& entries) override;
    void SetFont(const TFont& font) override;
    void Pick(MenuPlace place) override;
    MenuPlace Highlighted() const override;
    int DroppedTitle() const override { return bar_->Dropped(); }
    AccessibleRect ItemExtents(MenuPlace place) const override;
    AccessibleRect ScreenExtents() const override;

private:
    // What an entry's callback is given: the menu, and where the item stands.
    struct Choice {
        FltkMenu* menu;
        MenuPlace place;
    };
    static void ItemChosen(Fl_Widget*, void* choice);
    void Append(const MenuEntry& entry, MenuPlace place);

    MenuPeerEvents& events_;
    std::unique_ptr<MenuBarWidget> bar_;
    MenuKeyboard keyboard_;
    std::vector<Fl_Menu_Item> entries_;
    std::deque<std::string> texts_;
    std::deque<Fl_Multi_Label> labels_;
    std::deque<std::unique_ptr<Fl_RGB_Image>> glyphs_;
    std::deque<Choice> choices_;
};
