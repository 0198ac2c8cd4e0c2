/*
 * Turns a menu's entries into the flat item array that FLTK's bar reads: each title, then its
 * items and an empty terminator when it has any, and one empty item ending the array. The bar
 * holds pointers into entries_ and into the texts, labels, glyphs and choices those items name, so
 * all are rebuilt together, and the deques keep what they hold in place as they grow. A chosen
 * item's Choice leads back to this menu and its place; Pick searches by place, and the extents
 * turn bar boxes into screen coordinates.
 */
#include "FltkMenu.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include "FlColor.h"
#include "FlFont.h"
#include "FltkInternals.h"
#include "PictureImage.h"

FltkMenu::FltkMenu(MenuPeerEvents& events)
    : events_(events), bar_(std::make_unique<MenuBarWidget>()), keyboard_(*bar_) {
    // The new bar may have joined a group open as it was made; taken out, it belongs to no window
    // until a form adds it.
    if (bar_->parent()) bar_->parent()->remove(bar_.get());
    bar_->box(FL_FLAT_BOX);
    bar_->down_box(FL_THIN_DOWN_BOX);
    bar_->color(MenuFaceColor());
    bar_->selection_color(MenuSelectionColor());
    FltkMenu::SetFont(TFont{});
    bar_->clear_visible_focus();
    bar_->OnHighlightChanged = [this] { events_.HighlightChanged(); };
    // Starts with only the final terminator, so the bar never lacks an array.
    FltkMenu::SetEntries({});
}

FltkMenu::~FltkMenu() {
    if (bar_->parent()) bar_->parent()->remove(bar_.get());
    // The bar outlives entries_ as members are destroyed, so it is left pointing at no items.
    bar_->menu(nullptr);
}

FltkMenu& FltkMenu::Of(MenuPeer& peer) { return dynamic_cast<FltkMenu&>(peer); }

void FltkMenu::SetEntries(const std::vector<MenuEntry>& entries) {
    entries_.clear();
    texts_.clear();
    labels_.clear();
    glyphs_.clear();
    choices_.clear();
    // Entries are counted first so that the vector never moves while the bar points into it.
    std::size_t count = 1;
    // Two titles, one with three items and one with none, count 1 + (1 + 3 + 1) + 1 = 7.
    for (const MenuEntry& title : entries) count += 1 + (title.items.empty() ? 0 : title.items.size() + 1);
    entries_.reserve(count);
    for (std::size_t title = 0; title < entries.size(); ++title) {
        const MenuEntry& entry = entries[title];
        Append(entry, {static_cast<int>(title), -1});
        if (entry.items.empty()) continue;
        for (std::size_t row = 0; row < entry.items.size(); ++row)
            Append(entry.items[row], {static_cast<int>(title), static_cast<int>(row)});
        entries_.push_back(Fl_Menu_Item{});
    }
    entries_.push_back(Fl_Menu_Item{});
    bar_->menu(entries_.data());
    bar_->redraw();
}

void FltkMenu::Append(const MenuEntry& item, MenuPlace place) {
    Fl_Menu_Item entry{};
    // With a glyph, the caption stands to its right after a space.
    std::string& text = texts_.emplace_back(item.glyph && !item.glyph->Empty() ? " " : "");
    text.append(item.caption);
    entry.text = text.c_str();
    entry.labeltype_ = FL_NORMAL_LABEL;
    if (item.items.empty()) {
        entry.callback_ = ItemChosen;
        // choices_ is a deque, so earlier Choices keep their addresses while later ones are added.
        entry.user_data_ = &choices_.emplace_back(Choice{this, place});
    } else {
        // A title with items opens a submenu and gets no callback, so Pick and ItemChosen never
        // take it for an item.
        entry.flags = FL_SUBMENU;
    }
    if (item.glyph && !item.glyph->Empty()) {
        Fl_RGB_Image& image = *glyphs_.emplace_back(ImageOf(*item.glyph));
        LabelWithImage(entry, labels_.emplace_back(), image, text.c_str());
    }
    entries_.push_back(entry);
}

void FltkMenu::ItemChosen(Fl_Widget*, void* data) {
    const auto& choice = *static_cast<const Choice*>(data);
    choice.menu->events_.Chosen(choice.place);
}

void FltkMenu::SetFont(const TFont& font) {
    bar_->textfont(ToFlFont(font));
    bar_->textsize(ToFlFontSize(font));
    bar_->redraw();
}

void FltkMenu::Pick(MenuPlace place) {
    for (const Fl_Menu_Item& entry : entries_)
        if (entry.callback_ == ItemChosen && static_cast<const Choice*>(entry.user_data_)->place == place) {
            bar_->picked(&entry);
            return;
        }
}

MenuPlace FltkMenu::Highlighted() const { return {bar_->Highlighted(), bar_->HighlightedRow()}; }

AccessibleRect FltkMenu::ItemExtents(MenuPlace place) const {
    const Fl_Window* window = bar_->window();
    // A place with no title, or a bar in no window, has no extents; a row is measured in its
    // title's dropped list, a title on the bar.
    if (place.title < 0 || !window) return {};
    const MenuBarWidget::Box box = place.row < 0 ? bar_->TitleBox(place.title) : bar_->RowBox(place.title, place.row);
    return {window->x() + box.x, window->y() + box.y, box.w, box.h};
}

AccessibleRect FltkMenu::ScreenExtents() const {
    const Fl_Window* window = bar_->window();
    if (!window) return {};
    return {window->x() + bar_->x(), window->y() + bar_->y(), bar_->w(), bar_->h()};
}
