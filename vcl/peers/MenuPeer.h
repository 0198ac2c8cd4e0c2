#pragma once

#include <string>
#include <vector>

#include "Accessible.h"
#include "Font.h"
#include "TPicture.h"

// One item as a menu bar shows it: its caption, an optional glyph to its left, and its list of
// sub-items, which it drops when chosen; an item without sub-items acts when chosen.
struct MenuEntry {
    std::string caption;
    const TPicture* glyph = nullptr;  // kept alive by the item
    std::vector<MenuEntry> items;
};

// Where an item stands: its place on the bar, and its row in that item's list (-1 on the bar).
struct MenuPlace {
    int title = -1, row = -1;
    friend bool operator==(const MenuPlace&, const MenuPlace&) = default;
};

// What a menu bar's peer tells its menu.
class MenuPeerEvents {
public:
    // The user chose the item at `place` (by a click, or from the keyboard).
    virtual void Chosen(MenuPlace place) = 0;
    // The keyboard moved in the bar or in a dropped list (see MenuPeer::Highlighted).
    virtual void HighlightChanged() = 0;

protected:
    ~MenuPeerEvents() = default;
};

// A form's menu bar: its items stand on the bar, their sub-items drop below in a list.
class MenuPeer {
public:
    virtual ~MenuPeer() = default;

    virtual void SetEntries(const std::vector<MenuEntry>& entries) = 0;
    // The bar's text, where the widget set draws the bar itself (a platform's own bar is in the
    // desktop's menu font). Glyphs come at their size with the entries.
    virtual void SetFont(const TFont& /*font*/) {}
    // Chooses the item as a click of the user's does.
    virtual void Pick(MenuPlace place) = 0;

    // The item the keyboard or the pointer has highlighted: on the bar (row -1), or in the list
    // dropped; title -1 while neither is in the bar. Where a platform does not tell, none.
    virtual MenuPlace Highlighted() const = 0;
    // The bar's item whose list is dropped now, -1 for none; where a platform does not tell apart a
    // list dropped with no row highlighted, the item of the row highlighted.
    virtual int DroppedTitle() const {
        const MenuPlace highlighted = Highlighted();
        return highlighted.row >= 0 ? highlighted.title : -1;
    }
    // Where an item stands on the screen now (the bar's titles, and the rows of a dropped list).
    virtual AccessibleRect ItemExtents(MenuPlace place) const = 0;
    virtual AccessibleRect ScreenExtents() const = 0;
};
