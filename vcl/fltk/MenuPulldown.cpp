#include "MenuPulldown.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <utility>

#include "MenuBarWidget.h"

MenuPulldown* MenuPulldown::running_ = nullptr;

MenuPulldown::MenuPulldown(MenuBarWidget& bar, bool fromBar, int title) : bar_(bar), fromBar_(fromBar), list_(title) {}

MenuPulldown MenuPulldown::FromClick(MenuBarWidget& bar) { return {bar, true, -1}; }

MenuPulldown MenuPulldown::ListOf(MenuBarWidget& bar, int title) { return {bar, false, title}; }

const Fl_Menu_Item* MenuPulldown::Run() {
    // FLTK starts a click's pulldown as if the pointer were dragged where it was pressed, and a
    // list alone with its first row.
    if (fromBar_)
        Pointer(Fl::event_x_root(), Fl::event_y_root());
    else
        Point(0, 0);
    Settle({-1, -1});
    Publish();
    running_ = this;
    const Fl_Menu_Item* chosen = fromBar_ ? bar_.PullDownFromBar() : bar_.PullDownList(list_);
    running_ = nullptr;
    bar_.SetHighlight(fromBar_ ? -1 : list_, -1, -1);
    return chosen;
}

void MenuPulldown::Observe(int event) {
    const std::pair<int, int> before = Current();
    switch (event) {
    case FL_MOVE:
    case FL_ENTER:
    case FL_PUSH:
    case FL_DRAG: Pointer(Fl::event_x_root(), Fl::event_y_root()); break;
    case FL_KEYBOARD: Key(Fl::event_key(), Fl::event_shift() != 0); break;
    default: return;
    }
    Settle(before);
    Publish();
}

int MenuPulldown::Count(int menu) const {
    if (menu != ListMenu()) return bar_.TitleCount();
    const Fl_Menu_Item* title = bar_.Title(list_);
    return title && title->submenu() ? (title + 1)->size() - 1 : 0;
}

bool MenuPulldown::HasList(int title) const {
    const Fl_Menu_Item* item = bar_.Title(title);
    return item && item->submenu();
}

std::pair<int, int> MenuPulldown::Current() const { return pointing_ ? std::pair{menu_, item_} : std::pair{-1, -1}; }

void MenuPulldown::Point(int menu, int item) {
    pointing_ = item >= 0;
    menu_ = menu;
    item_ = item;
}

// As FLTK has it: no menu, and its first item.
void MenuPulldown::PointAtNothing() {
    pointing_ = false;
    menu_ = -1;
    item_ = 0;
}

// Pointed at by nothing, FLTK moves in the first menu.
bool MenuPulldown::Forward(int menu) {
    menu = std::max(menu, 0);
    const int item = (menu == menu_ ? item_ : Selected(menu)) + 1;
    if (item >= Count(menu)) return false;
    Point(menu, item);
    return true;
}

bool MenuPulldown::Backward(int menu) {
    menu = std::max(menu, 0);
    int item = menu == menu_ ? item_ : Selected(menu);
    if (item < 0) item = Count(menu);
    if (--item < 0) return false;
    Point(menu, item);
    return true;
}

void MenuPulldown::Pointer(int rootX, int rootY) {
    const Fl_Window* window = bar_.window();
    if (!window) return;
    const int x = rootX - window->x(), y = rootY - window->y();
    // Off the list and the bar's items while a list is dropped, it points at nothing (a click there
    // closes the list).
    const bool onMenu = (list_ >= 0 && bar_.InList(list_, x, y)) || (fromBar_ && bar_.OnTitle(x, y));
    if (list_ >= 0 && !onMenu) return PointAtNothing();
    if (list_ >= 0)
        if (const int row = bar_.RowAt(list_, x, y); row >= 0) return Point(ListMenu(), row);
    if (fromBar_)
        if (const int title = bar_.TitleAt(x, y); title >= 0) return Point(0, title);
    // Over no item: a bar's item without a list, or a row, goes off; a list's title stays.
    if (pointing_ && menu_ == 0 && !(fromBar_ && HasList(item_))) PointAtNothing();
}

// The keys of FLTK's list: Left and Right go along the bar, Up and Down along the rows and between
// the bar and the list, Tab and Backspace round the menu pointed in; Escape points at nothing and
// closes it, as Enter and Space close it on what they point at.
void MenuPulldown::Key(int key, bool shift) {
    const int menus = fromBar_ && list_ >= 0 ? 2 : 1;
    const bool backTab = key == FL_BackSpace || key == kLeftTab || (key == FL_Tab && shift);
    if (backTab) {
        if (!Backward(menu_)) {
            item_ = -1;
            Backward(menu_);
        }
        return;
    }
    switch (key) {
    case FL_Up:
        if (fromBar_ && menu_ == 0) return;
        if (!Backward(menu_) && fromBar_ && menu_ == 1) Point(0, barSelected_);
        return;
    case FL_Tab:
    case FL_Down:
        if (menu_ != 0 || !fromBar_) {
            if (!Forward(menu_) && key == FL_Tab) {
                item_ = -1;
                Forward(menu_);
            }
        } else if (menu_ < menus - 1) {
            Forward(menu_ + 1);
        }
        return;
    case FL_Right:
        if (fromBar_ && (menu_ <= 0 || (menu_ == 1 && menus == 2)))
            Forward(0);
        else if (menu_ < menus - 1)
            Forward(menu_ + 1);
        return;
    case FL_Left:
        if (fromBar_ && menu_ <= 1)
            Backward(0);
        else if (menu_ > 0)
            Point(menu_ - 1, Selected(menu_ - 1));
        return;
    case FL_Escape: PointAtNothing(); return;
    default: return;
    }
}

void MenuPulldown::Settle(std::pair<int, int> before) {
    if (Current() == before) return;
    // Pointing at nothing, the deepest menu highlights nothing.
    if (!pointing_) {
        (list_ >= 0 ? listSelected_ : barSelected_) = -1;
        return;
    }
    Selected(menu_) = item_;
    if (!fromBar_ || menu_ != 0) return;
    // A bar's item: its list drops, none of its rows highlighted; one without a list drops none.
    list_ = HasList(item_) ? item_ : -1;
    listSelected_ = -1;
}

void MenuPulldown::Publish() {
    if (fromBar_)
        bar_.SetHighlight(barSelected_, list_ >= 0 ? listSelected_ : -1, list_);
    else
        bar_.SetHighlight(list_, listSelected_, list_);
}
