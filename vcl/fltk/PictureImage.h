#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>

#include "TPicture.h"

// FLTK's image of a picture. It points at the picture's pixels, which must outlive it.
inline std::unique_ptr<Fl_RGB_Image> ImageOf(const TPicture& picture) {
    if (picture.Empty()) return nullptr;
    return std::make_unique<Fl_RGB_Image>(picture.Pixels(), picture.Width(), picture.Height(), picture.Depth());
}
