#pragma once

#include <FL/Fl_Menu_Bar.H>

#include <functional>

// A menu bar's FLTK widget: FLTK's own bar, which the keyboard can walk too. The item the keyboard
// has highlighted is drawn as FLTK draws the title of a list it has dropped, and the keyboard drops
// an item's list where a click drops it, so that the two ways look alike.
class MenuBarWidget : public Fl_Menu_Bar {
public:
    MenuBarWidget();

    // The items that stand on the bar, and their entries; null past the last.
    int TitleCount() const;
    const Fl_Menu_Item* Title(int index) const;

    // The item the keyboard has highlighted; -1 for none.
    int Highlighted() const { return highlighted_; }
    void Highlight(int index);
    // The row highlighted in the list the keyboard dropped; -1 while no list is dropped.
    int HighlightedRow() const { return highlightedRow_; }
    void HighlightRow(int row);
    // Called after the highlighted item or row changed.
    std::function<void()> OnHighlightChanged;

    // A box in the window.
    struct Box {
        int x, y, w, h;
    };
    // Where the title of the bar's item `index` is, and the row `row` of its list when dropped.
    Box TitleBox(int index) const;
    Box RowBox(int index, int row) const;

    // Drops the list of sub-items of the bar's item `index` under its title, its first row
    // highlighted, and runs it until it closes: returns the row chosen, or null when it was
    // closed without a choice.
    const Fl_Menu_Item* DropDown(int index);

    void draw() override;

private:
    int RowHeight(const Fl_Menu_Item* rows) const;

    int highlighted_ = -1;
    int highlightedRow_ = -1;
};
