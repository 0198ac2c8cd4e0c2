#include "MenuBarWidget.h"

#include <FL/Fl.H>

#include <algorithm>

#include "FltkInternals.h"
#include "MenuPulldown.h"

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

void MenuBarWidget::SetHighlight(int index, int row, int dropped) {
    if (index == highlighted_ && row == highlightedRow_ && dropped == dropped_) return;
    if (index != highlighted_) redraw();
    highlighted_ = index;
    highlightedRow_ = row;
    dropped_ = dropped;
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
    return MenuPulldown::ListOf(*this, index).Run();
}

// FLTK lays a list with a highlighted row over the box it is given, the row on the box's middle, at
// least as wide as the box: a box one row high just below the bar's bottom and the list's border,
// as wide as a click's list, puts the list where a click drops it.
const Fl_Menu_Item* MenuBarWidget::PullDownList(int index) {
    const Fl_Menu_Item* rows = Title(index) + 1;  // the menu's entries hold each list right after its title
    const Box list = ListBox(index);
    const int border = Fl::box_dx(fltk_menu::ListFrame(box()));
    return rows->pulldown(list.x, list.y + border, list.w, RowHeight(rows), rows, this, nullptr, 0);
}

const Fl_Menu_Item* MenuBarWidget::PullDownFromBar() {
    return menu()->pulldown(x(), y(), w(), h(), nullptr, this, nullptr, 1);
}

int MenuBarWidget::handle(int event) {
    if (event != FL_PUSH || !menu() || !menu()->text) return Fl_Menu_Bar::handle(event);
    clicked_ = true;
    const Fl_Menu_Item* chosen = MenuPulldown::FromClick(*this).Run();
    clicked_ = false;
    picked(chosen);
    return 1;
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

// The list stands under the bar from the title's left edge, as wide as its widest row with its
// border and a few pixels more, or its title's width where that is wider, as a click drops it.
MenuBarWidget::Box MenuBarWidget::ListBox(int index) const {
    using namespace fltk_menu;
    const Fl_Menu_Item* title = Title(index);
    if (!title || !title->submenu()) return {};
    const Fl_Menu_Item* rows = title + 1;
    int width = 0, count = 0;
    for (const Fl_Menu_Item* r = rows; r->text; r = r->next(), ++count)
        width = std::max(width, r->measure(nullptr, this));
    const int border = Fl::box_dx(ListFrame(box()));
    width = std::max(width + 2 * border + kListExtraWidth, title->measure(nullptr, this) + kTitlePadding);
    const int height = count * RowHeight(rows) - kRowLeading + 2 * border + kListExtraHeight;
    return {TitleBox(index).x, y() + h(), width, height};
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

// Along the bar an item reaches to the next one's start, the first from wherever the bar is found.
int MenuBarWidget::TitleAt(int x, int y) const {
    using namespace fltk_menu;
    if (y < this->y() || y >= this->y() + h()) return -1;
    int end = this->x() + kTitleFirstX;
    for (int index = 0; const Fl_Menu_Item* title = Title(index); ++index) {
        end += title->measure(nullptr, this) + kBarItemPadding;
        if (end > x) return index;
    }
    return -1;
}

bool MenuBarWidget::OnTitle(int x, int y) const { return x >= this->x() && x < this->x() + w() && TitleAt(x, y) >= 0; }

bool MenuBarWidget::InList(int index, int x, int y) const {
    const Box list = ListBox(index);
    return x >= list.x && x < list.x + list.w && y >= list.y && y < list.y + list.h;
}

// A row reaches from the list's border down to the next row, the first from the list's top edge:
// FLTK divides the height within the list by the rows' height, towards zero.
int MenuBarWidget::RowAt(int index, int x, int y) const {
    if (!InList(index, x, y)) return -1;
    const Box list = ListBox(index);
    const int border = Fl::box_dx(fltk_menu::ListFrame(box()));
    if (x - list.x < border) return -1;
    const Fl_Menu_Item* rows = Title(index) + 1;
    const int row = (y - list.y - border - 1) / RowHeight(rows);
    return row >= 0 && row < rows->size() - 1 ? row : -1;
}

void MenuBarWidget::draw() {
    Fl_Menu_Bar::draw();
    if (const Fl_Menu_Item* title = clicked_ ? nullptr : Title(highlighted_)) {
        const Box at = TitleBox(highlighted_);
        title->draw(at.x, at.y, at.w, at.h, this, 2);
    }
}
