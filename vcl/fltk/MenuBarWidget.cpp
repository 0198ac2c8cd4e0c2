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
    if (OnHighlightChanged) OnHighlightChanged();
}

void MenuBarWidget::HighlightRow(int row) {
    if (row == highlightedRow_) return;
    highlightedRow_ = row;
    if (OnHighlightChanged) OnHighlightChanged();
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
    const int rowHeight = RowHeight(rows);
    const Fl_Boxtype frame = fltk_menu::ListFrame(box());
    // FLTK lays a list with a highlighted row over the box it is given, the row on the box's
    // middle: a box one row high just below the bar's bottom and the list's border puts the list's
    // top edge on the bar's bottom.
    return rows->pulldown(TitleBox(index).x, y() + h() + Fl::box_dx(frame), 1, rowHeight, rows, this, nullptr, 0);
}

int MenuBarWidget::RowHeight(const Fl_Menu_Item* rows) const {
    int rowHeight = 0;
    for (const Fl_Menu_Item* row = rows; row->text; row = row->next()) {
        int height = 0;
        row->measure(&height, this);
        rowHeight = std::max(rowHeight, height + fltk_menu::kRowLeading);
    }
    return rowHeight;
}

// The rows stand under the bar from the title's left edge, as wide as the widest, inside the
// list's border.
MenuBarWidget::Box MenuBarWidget::RowBox(int index, int row) const {
    const Fl_Menu_Item* title = Title(index);
    if (!title || !title->submenu()) return {};
    const Fl_Menu_Item* rows = title + 1;
    int width = 0;
    for (const Fl_Menu_Item* r = rows; r->text; r = r->next()) width = std::max(width, r->measure(nullptr, this));
    const int rowHeight = RowHeight(rows);
    const Fl_Boxtype frame = fltk_menu::ListFrame(box());
    const int top = y() + h() + Fl::box_dy(frame) + fltk_menu::kFirstRowBelowBorder;
    return {TitleBox(index).x + Fl::box_dx(frame), top + row * rowHeight, width, rowHeight};
}

void MenuBarWidget::draw() {
    Fl_Menu_Bar::draw();
    if (const Fl_Menu_Item* title = Title(highlighted_)) {
        const Box at = TitleBox(highlighted_);
        title->draw(at.x, at.y, at.w, at.h, this, 2);
    }
}
