#pragma once

#include <utility>

class Fl_Menu_Item;
class MenuBarWidget;

// A list dropped from a menu bar, as FLTK runs it: in a loop of its own (FLTK's pulldown) until a
// choice, Escape or a click elsewhere closes it, telling nothing meanwhile of what it highlights.
// This runs that loop and follows, on each event sent to the list, the item FLTK 1.3 highlights,
// as its menu windows keep it, so that the bar tells assistive technologies which one it is:
// - dropped by a click on the bar, the bar's item under the pointer is highlighted and its list
//   dropped, no row highlighted; the pointer on another of the bar's items highlights that one (an
//   item without a list shows pressed, and goes off when the pointer leaves it), on a row
//   highlights the row, and off the list and the bar's items leaves no row highlighted; Down from
//   the bar goes to the first row, Up and Down move along the rows, Up from the first goes back to
//   the bar, Left and Right go along the bar, stopping at its ends;
// - dropped from the keyboard, the list alone, its first row highlighted: the pointer on a row
//   highlights it, off the list none; Down and Up move along the rows and stop at the ends.
class MenuPulldown {
public:
    // From a click on the bar, at the pointer; or the list of the bar's item `title`, alone.
    static MenuPulldown FromClick(MenuBarWidget& bar);
    static MenuPulldown ListOf(MenuBarWidget& bar, int title);

    // Runs it until it closes; returns the item chosen, or null. The bar shows nothing highlighted
    // by it afterwards.
    const Fl_Menu_Item* Run();

    // The one running now: it sees each event on its way to FLTK's menu windows.
    static MenuPulldown* Running() { return running_; }
    void Observe(int event);

private:
    MenuPulldown(MenuBarWidget& bar, bool fromBar, int title);

    static constexpr int kLeftTab = 0xFE20;  // Shift+Tab, as X names it

    // FLTK's menus: the bar (0, only when dropped from it) and the list (1; 0 when alone).
    int ListMenu() const { return fromBar_ ? 1 : 0; }
    int Count(int menu) const;
    int& Selected(int menu) { return menu == ListMenu() ? listSelected_ : barSelected_; }
    bool HasList(int title) const;
    // What the pointer or a key points at, as FLTK keeps it: a menu and its item, or nothing.
    std::pair<int, int> Current() const;
    void Point(int menu, int item);
    void PointAtNothing();
    bool Forward(int menu);
    bool Backward(int menu);
    // The pointer at x, y of the screen, and a key, as FLTK's menu windows take them.
    void Pointer(int x, int y);
    void Key(int key, bool shift);
    // What FLTK's loop makes of a new item pointed at (`before`, the one pointed at until then):
    // which items the menus highlight, which list is dropped.
    void Settle(std::pair<int, int> before);
    // Tells the bar.
    void Publish();

    static MenuPulldown* running_;
    MenuBarWidget& bar_;
    bool fromBar_;
    bool pointing_ = false;
    int menu_ = 0, item_ = -1;
    int barSelected_ = -1;
    int list_;  // the bar's item whose list is dropped; -1 for none
    int listSelected_ = -1;
};
