#pragma once

#include <FL/Enumerations.H>

struct TextSize {
    int w = 0, h = 0;
};

// The room `text` takes drawn in that face and size and wrapped at word ends, only where it is
// wider than `maxWidth`; never wider than that. Needs the display.
TextSize MeasureWrapped(const char* text, Fl_Font font, Fl_Fontsize size, int maxWidth);
