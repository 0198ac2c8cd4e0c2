#pragma once

#include <FL/Fl_Menu_Bar.H>

#include <functional>

// A menu bar's FLTK widget: FLTK's own bar, which the keyboard can walk too. The item the keyboard
// has highlighted is drawn as FLTK draws the title of a list it has dropped, and the keyboard drops
// an item's list where a click drops it, so that the two ways look alike. Whichever way a list was
// dropped, the bar tells which item is highlighted in it (MenuPulldown).
class MenuBarWidget : public Fl_Menu_Bar {
public:
    MenuBarWidget();

    // The items that stand on the bar, and their entries; null past the last.
    int TitleCount() const;
    const Fl_Menu_Item* Title(int index) const;

    // The item the keyboard or the pointer has highlighted; -1 for none.
    int Highlighted() const { return highlighted_; }
    void Highlight(int index) { SetHighlight(index, highlightedRow_, dropped_); }
    // The row highlighted in the list dropped now; -1 for none.
    int HighlightedRow() const { return highlightedRow_; }
    // The item whose list is dropped now; -1 for none.
    int Dropped() const { return dropped_; }
    void SetHighlight(int index, int row, int dropped);
    // Called after the highlighted item or row, or the list dropped, changed.
    std::function<void()> OnHighlightChanged;

    // A box in the window.
    struct Box {
        int x, y, w, h;
    };
    // Where the title of the bar's item `index` is, its list when dropped and the row `row` in it.
    Box TitleBox(int index) const;
    Box ListBox(int index) const;
    Box RowBox(int index, int row) const;
    // What FLTK's menus find at x, y of the window: the bar's item (by its place along the bar, at
    // the bar's height), the row of the list of the item `index`, or -1; and whether the point is
    // on one of the bar's items, or on that list.
    int TitleAt(int x, int y) const;
    int RowAt(int index, int x, int y) const;
    bool OnTitle(int x, int y) const;
    bool InList(int index, int x, int y) const;

    // Drops the list of sub-items of the bar's item `index` under its title, its first row
    // highlighted, and runs it until it closes: returns the row chosen, or null when it was
    // closed without a choice.
    const Fl_Menu_Item* DropDown(int index);
    // FLTK's own pulldowns, run until they close: from the bar at a click, or the list of the bar's
    // item `index` alone, its first row highlighted.
    const Fl_Menu_Item* PullDownFromBar();
    const Fl_Menu_Item* PullDownList(int index);

    // A click runs the pulldown from the bar, as FLTK's bar does, and follows it.
    int handle(int event) override;
    void draw() override;

private:
    int RowHeight(const Fl_Menu_Item* rows) const;

    int highlighted_ = -1;
    int highlightedRow_ = -1;
    int dropped_ = -1;
    bool clicked_ = false;  // a click's pulldown runs: FLTK draws the item it highlights itself
};
