/*
 * Builds the menu bar from page elements: each title gets a holder with its item and, if it has
 * sub-items, a hidden list of row items. SetEntries reuses the elements it already made and only
 * rewrites captions, glyphs and attributes, so calling it again keeps the page's nodes. The page's
 * script reports choices and highlights as "title row" text, which PlaceOf parses, and Pick writes
 * the same text back. ItemElement maps a place to its element for the extents.
 */
#include "WebMenu.h"

#include <charconv>
#include <climits>
#include <string>

#include "WebLabel.h"
#include "WebStyle.h"

namespace {
// A place of title 2, row 5 is written "2 5".
std::string PlaceText(MenuPlace place) { return std::to_string(place.title) + " " + std::to_string(place.row); }

// "title row", as PlaceText writes it and the page's script tells it.
MenuPlace PlaceOf(const std::string& text) {
    MenuPlace place;
    const char* end = text.data() + text.size();
    const auto [space, error] = std::from_chars(text.data(), end, place.title);
    // The text must be one space between two integers. "2 5" gives title 2 row 5, and "0 -1" gives
    // title 0 row -1, the title itself; "2", "x 1" or "2  5" give a value-initialized MenuPlace.
    if (error != std::errc() || space == end || std::from_chars(space + 1, end, place.row).ec != std::errc()) return {};
    return place;
}

AccessibleRect RectOf(const ScreenRect& bounds) { return {bounds.x, bounds.y, bounds.w, bounds.h}; }
}  // namespace

WebMenu::WebMenu(MenuPeerEvents& events) : bar_("div", "menubar") {
    bar_.SetAttribute("class", "menubar");
    bar_.SetAttribute("role", "menubar");
    bar_.Behave("menubar");
    bar_.Listen("menuchosen", [&events](const std::string& place) { events.Chosen(PlaceOf(place)); });
    bar_.Listen("menuhighlight", [&events](const std::string&) { events.HighlightChanged(); });
}

WebMenu::~WebMenu() = default;

void WebMenu::ShowItem(Item& item, const MenuEntry& entry, PageElement& holder, std::string_view kind) {
    // Elements are made once per item and kept, so later calls only restate the glyph and the
    // caption.
    if (!item.element) {
        item.element = std::make_unique<PageElement>("div", kind);
        item.element->SetAttribute("class", kind);
        item.element->SetAttribute("role", "menuitem");
        item.element->SetAttribute("tabindex", "-1");
        item.caption = std::make_unique<PageElement>("span", "menu-caption");
        item.caption->SetAttribute("class", "menu-caption");
        item.element->Insert(*item.caption, INT_MAX);
        holder.Insert(*item.element, INT_MAX);
    }
    if (entry.glyph && !entry.glyph->Empty()) {
        if (!item.glyph) {
            item.glyph = std::make_unique<PageElement>("img", "menu-glyph");
            item.glyph->SetAttribute("class", "menu-glyph");
            item.glyph->SetAttribute("alt", "");
            // The glyph goes in at index 0, before the caption; an entry without a glyph drops it.
            item.element->Insert(*item.glyph, 0);
        }
        item.glyph->SetAttribute("src", entry.glyph->Name());
        item.glyph->SetAttribute("srcset", Srcset(*entry.glyph));
    } else {
        item.glyph.reset();
    }
    item.caption->SetText(entry.caption);
}

void WebMenu::SetEntries(const std::vector<MenuEntry>& entries) {
    // Titles beyond the new count are dropped with their elements; those kept are reused in place.
    titles_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Title& title = titles_[i];
        const MenuEntry& entry = entries[i];
        if (!title.holder) {
            title.holder = std::make_unique<PageElement>("div", "menu-title");
            title.holder->SetAttribute("class", "menu-title");
            title.holder->SetAttribute("role", "none");
            bar_.Insert(*title.holder, INT_MAX);
        }
        ShowItem(title.item, entry, *title.holder, "menu-item");
        // Only the first title takes 0, so Tab stops once on the bar.
        title.item.element->SetAttribute("tabindex", i == 0 ? "0" : "-1");  // Tab reaches the bar
        if (entry.items.empty()) {
            // A title without sub-items loses its list, its rows and its popup attributes, so it
            // reads as a plain item.
            title.rows.clear();
            title.list.reset();
            title.item.element->RemoveAttribute("aria-haspopup");
            title.item.element->RemoveAttribute("aria-expanded");
            continue;
        }
        if (!title.list) {
            title.list = std::make_unique<PageElement>("div", "menu-list");
            title.list->SetAttribute("class", "menu-list");
            title.list->SetAttribute("role", "menu");
            title.list->SetAttribute("hidden", "");
            title.holder->Insert(*title.list, INT_MAX);
        }
        title.item.element->SetAttribute("aria-haspopup", "menu");
        title.item.element->SetAttribute("aria-expanded", "false");
        title.rows.resize(entry.items.size());
        for (std::size_t row = 0; row < entry.items.size(); ++row)
            ShowItem(title.rows[row], entry.items[row], *title.list, "menu-row");
    }
}

void WebMenu::SetFont(const TFont& font) { SetElementFont(bar_, font); }

void WebMenu::Pick(MenuPlace place) { bar_.SetProperty("quarvelPick", PlaceText(place)); }

MenuPlace WebMenu::Highlighted() const { return PlaceOf(bar_.Property("quarvelHighlight")); }

const PageElement* WebMenu::ItemElement(MenuPlace place) const {
    if (place.title < 0 || static_cast<std::size_t>(place.title) >= titles_.size()) return nullptr;
    const Title& title = titles_[static_cast<std::size_t>(place.title)];
    // A negative row means the title's own item. A title or row out of range gives null, and
    // ItemExtents then gives an empty rect.
    if (place.row < 0) return title.item.element.get();
    if (static_cast<std::size_t>(place.row) >= title.rows.size()) return nullptr;
    return title.rows[static_cast<std::size_t>(place.row)].element.get();
}

AccessibleRect WebMenu::ItemExtents(MenuPlace place) const {
    const PageElement* item = ItemElement(place);
    return item ? RectOf(item->Bounds()) : AccessibleRect{};
}

AccessibleRect WebMenu::ScreenExtents() const { return RectOf(bar_.Bounds()); }
