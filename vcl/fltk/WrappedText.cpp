#include "WrappedText.h"

#include <FL/fl_draw.H>

#include <algorithm>

TextSize MeasureWrapped(const char* text, Fl_Font font, Fl_Fontsize size, int maxWidth) {
    fl_font(font, size);
    int width = maxWidth, height = 0;
    fl_measure(text, width, height, 0);
    // A line drawn in a box exactly as wide as it measures may still have its last word wrapped.
    constexpr int kWrapSlack = 2;
    return {maxWidth > 0 ? std::min(width + kWrapSlack, maxWidth) : width + kWrapSlack, height};
}
