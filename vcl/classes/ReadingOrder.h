#pragma once

#include <vector>

#include "Accessible.h"

// The order a screen reader goes through a form's controls in, as a sighted reader does: a control is
// read once the eye has passed its bottom edge (a picture beside a column of rows comes after them),
// left to right along one line; a control named by another (an entry by its caption, a result by its
// row's caption) comes right after it. Every widget set that hands its controls to assistive
// technologies one after another hands them in this order.
struct ReadingPlace {
    AccessibleRect bounds;  // in any one frame of reference: the form's client area, or the screen
    int labelledBy = -1;    // the index of the item that names this one, or -1
};

// The indexes of `items` in reading order.
std::vector<int> ReadingOrder(const std::vector<ReadingPlace>& items);

// A control as assistive technologies know it (null: not known to them), and where it lies.
struct PlacedControl {
    const Accessible* control = nullptr;
    AccessibleRect bounds;
};

// The indexes of `controls` in reading order, each named by the one among them that it says labels it.
std::vector<int> ReadingOrder(const std::vector<PlacedControl>& controls);
