#pragma once

#include <windows.h>

#include "Font.h"

// A font as GDI draws it, in the face the system has for it.
struct ChosenFace {
    HFONT font = nullptr;
    // What the face's advances are multiplied by where it stands in for a narrower or wider one.
    double widthScale = 1;
};

// Creates `font` with the letters of `charset`, in the face the system has for it. A face is taken
// as named where the system has it; MS Sans Serif, a bitmap face of a few sizes, only where it has
// the letters at the size asked: otherwise its scalable twin with the same metrics, Microsoft Sans
// Serif, or where the system has none (Wine), the face it offers in its place, asked for the cell
// MS Sans Serif's letters take and, where it is wider than MS Sans Serif (measured on the letters
// every MS Sans Serif has, at 8 points, scaled), drawn that much narrower. So text keeps its size at
// every density and its width under any system language. The caller deletes the font.
ChosenFace ChooseFace(const TFont& font, BYTE charset);
