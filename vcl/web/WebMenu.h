#pragma once

#include <memory>
#include <vector>

#include "MenuPeer.h"
#include "PageElement.h"

// A form's menu bar as the page's own: a menubar of menuitems, each with its glyph and caption; an
// item with sub-items drops a menu of them below it. The mouse and the keyboard work it as on the
// desktop (behaviours.js, menubar): a click chooses, or drops the list; F10 or Alt alone highlights
// the first item; the arrows, Enter, Space and Escape move, choose and leave; Tab reaches it. The
// control that had the keyboard has it back, with its text and selection, when the bar is left.
class WebMenu : public MenuPeer {
public:
    explicit WebMenu(MenuPeerEvents& events);
    ~WebMenu() override;

    PageElement& Element() { return bar_; }

    void SetEntries(const std::vector<MenuEntry>& entries) override;
    void SetFont(const TFont& font) override;
    void Pick(MenuPlace place) override;
    MenuPlace Highlighted() const override;
    AccessibleRect ItemExtents(MenuPlace place) const override;
    AccessibleRect ScreenExtents() const override;

private:
    // An item's element, its glyph's and its caption's.
    struct Item {
        std::unique_ptr<PageElement> element, glyph, caption;
    };
    struct Title {
        std::unique_ptr<PageElement> holder;  // the item and its list
        Item item;
        std::unique_ptr<PageElement> list;
        std::vector<Item> rows;
    };
    // Makes or remakes the elements of one item, its caption and its glyph, in `holder`.
    static void ShowItem(Item& item, const MenuEntry& entry, PageElement& holder, std::string_view kind);
    const PageElement* ItemElement(MenuPlace place) const;

    PageElement bar_;
    std::vector<Title> titles_;
};
