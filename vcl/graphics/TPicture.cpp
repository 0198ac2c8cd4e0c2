#include "TPicture.h"

#include <algorithm>

#include "Exception.h"
#include "Resample.h"
#include "Resources.h"

TPicture TPicture::FromResource(std::string_view name) {
    const EmbeddedPicture* embedded = FindPicture(name);
    if (!embedded) throw Exception("Нет картинки «" + std::string(name) + "»");
    TPicture picture;
    picture.name_ = name;
    picture.width_ = embedded->width;
    picture.height_ = embedded->height;
    picture.depth_ = embedded->depth;
    // The embedded pixels live as long as the program.
    picture.pixels_ = embedded->pixels;
    return picture;
}

TPicture TPicture::Scaled(int width, int height) const {
    TPicture picture;
    if (Empty()) return picture;
    picture.name_ = name_;
    picture.width_ = std::max(width, 1);
    picture.height_ = std::max(height, 1);
    picture.depth_ = depth_;
    picture.own_ = ResampleBilinear(pixels_, width_, height_, depth_, width_ * depth_, picture.width_, picture.height_);
    // A vector keeps its buffer when it is moved, so the picture may point into it.
    picture.pixels_ = picture.own_.data();
    return picture;
}
