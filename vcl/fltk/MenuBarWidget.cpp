#include "MenuBarWidget.h"

#include <FL/Fl.H>

#include <algorithm>

#include "FltkInternals.h"

MenuBarWidget::MenuBarWidget() : Fl_Menu_Bar(0, 0, 0, 0) {}

int MenuBarWidget::TitleCount() const {
    int count = 0;
    while (Title(count)) ++count;
    return count;
}

const Fl_Menu_Item* MenuBarWidget::Title(int index) const {
    if (index < 0 || !menu()) return nullptr;
    const Fl_Menu_Item* item = menu()->first();
    for (int i = 0; i < index && item->text; ++i) item = item->next();
    return item->text ? item : nullptr;
}

void MenuBarWidget::Highlight(int index) {
    if (index == highlighted_) return;
    highlighted_ = index;
    redraw();
}

MenuBarWidget::Box MenuBarWidget::TitleBox(int index) const {
    using namespace fltk_menu;
    int left = x() + kTitleFirstX;
    for (int i = 0; i < index; ++i) left += Title(i)->measure(nullptr, this) + kBarItemPadding;
    const int inset = Fl::box_dy(box()) + kTitleInset;
    return {left, y() + inset, Title(index)->measure(nullptr, this) + kTitlePadding, h() - 2 * inset};
}

const Fl_Menu_Item* MenuBarWidget::DropDown(int index) {
    const Fl_Menu_Item* title = Title(index);
    if (!title || !title->submenu()) return nullptr;
    const Fl_Menu_Item* rows = title + 1;  // the menu's entries hold each list right after its title
    int rowHeight = 0;
    for (const Fl_Menu_Item* row = rows; row->text; row = row->next()) {
        int height = 0;
        row->measure(&height, this);
        rowHeight = std::max(rowHeight, height + fltk_menu::kRowLeading);
    }
    const Fl_Boxtype frame = fltk_menu::ListFrame(box());
    // FLTK lays a list with a highlighted row over the box it is given, the row on the box's
    // middle: a box one row high just below the bar's bottom and the list's border puts the list's
    // top edge on the bar's bottom.
    return rows->pulldown(TitleBox(index).x, y() + h() + Fl::box_dx(frame), 1, rowHeight, rows, this, nullptr, 0);
}

void MenuBarWidget::draw() {
    Fl_Menu_Bar::draw();
    if (const Fl_Menu_Item* title = Title(highlighted_)) {
        const Box at = TitleBox(highlighted_);
        title->draw(at.x, at.y, at.w, at.h, this, 2);
    }
}
