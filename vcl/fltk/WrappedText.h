#pragma once

#include <FL/Enumerations.H>

struct TextSize {
    int w = 0, h = 0;
};

// The room `text` takes drawn in that face and size: on one line where `maxWidth` is 0, else wrapped
// at word ends only where it is wider than `maxWidth`, and never wider than that. Needs the display.
TextSize MeasureWrapped(const char* text, Fl_Font font, Fl_Fontsize size, int maxWidth);
