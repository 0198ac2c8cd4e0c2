#pragma once

// Where a menu bar's items and its drop-down lists' rows stand, for the display tests that click on
// them where a person would. FLTK's measures come from FltkInternals.h, as the menu bar widget
// takes them.

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "FltkInternals.h"

namespace menu_geometry {

using namespace fltk_menu;

struct Point {
    int x, y;
};

// The centre of the bar's item `index`, in the coordinates of the window the bar stands in. Each item
// is as wide as its label (glyph and text) and the padding, half on each side.
inline Point BarItemCentre(const Fl_Menu_Bar& bar, std::size_t index) {
    int x = bar.x() + kBarFirstItemX;
    const Fl_Menu_Item* m = bar.menu();
    for (std::size_t i = 0; i < index; ++i, m = m->next()) x += m->measure(nullptr, &bar) + kBarItemPadding;
    const int w = m->measure(nullptr, &bar) + kBarItemPadding;
    return {x + w / 2, bar.y() + bar.h() / 2};
}

// The middle of row `index` of an open drop-down list of `entries`, 40 pixels in from its left
// edge, in the list's coordinates: the rows lie under a border of equal width at the top and at
// the bottom.
inline Point ListRowCentre(const Fl_Window& list, const Fl_Menu_Bar& bar,
                           const std::vector<const Fl_Menu_Item*>& entries, std::size_t index) {
    int row = 0;
    for (const Fl_Menu_Item* m : entries) {
        int h = 0;
        m->measure(&h, &bar);
        row = std::max(row, h + kRowLeading);
    }
    const int n = static_cast<int>(entries.size());
    const int border = (list.h() - (row * n - kRowLeading) - kListExtraHeight) / 2;
    return {40, border + kFirstRowBelowBorder + static_cast<int>(index) * row + (row - kRowLeading) / 2};
}

}  // namespace menu_geometry
