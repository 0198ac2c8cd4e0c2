#pragma once

#include <vector>

// Pixels resampled to another size by bilinear interpolation, for pictures drawn at a higher
// density: smooth, not blocky. Rows from the top, `depth` bytes a pixel (1 grey, 2 grey and
// alpha, 3 RGB, 4 RGBA); `lineBytes` is the source's row length. Colours are weighted by their
// alpha, so that a transparent pixel's colour does not bleed into its neighbours. Integer
// arithmetic: the same pixels on every processor. FLTK's bilinear copy (Fl_RGB_Image::RGB_scaling)
// weighs by alpha too, but lines up the pixels' corners, not their centres: it never reaches the
// last column and row (black and white stretched to six pixels end on 212, not 255).
std::vector<unsigned char> ResampleBilinear(const unsigned char* pixels, int width, int height, int depth,
                                            int lineBytes, int newWidth, int newHeight);
