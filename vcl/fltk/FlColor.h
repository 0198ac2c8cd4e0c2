#pragma once

#include <FL/Enumerations.H>

#include "Colors.h"

// FLTK's form of a toolkit colour.
inline Fl_Color ToFlColor(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return fl_rgb_color(rgb.r, rgb.g, rgb.b);
}

// The colours of every menu, the menu bar's and the entry box's context menu's alike: the menu face,
// and the chosen item navy.
inline Fl_Color MenuFaceColor() { return ToFlColor(clMenu); }
inline Fl_Color MenuSelectionColor() { return ToFlColor(clNavy); }
