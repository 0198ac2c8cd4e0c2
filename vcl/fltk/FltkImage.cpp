#include "FltkImage.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cstddef>

#include "PaintedWidget.h"
#include "PictureImage.h"

FltkImage::FltkImage() : FltkPeer(std::make_unique<PaintedWidget>([this] { Paint(); })) {}

void FltkImage::SetPicture(const TPicture* picture) {
    image_ = picture ? ImageOf(*picture) : nullptr;
    Redraw();
}

// An opaque picture is sent to the X server a few rows at a time: drawn whole, FLTK and Xlib
// each hold a converted copy of all its pixels at once, more memory than the rest of the window
// needs at start-up. A picture with transparency is drawn whole, to be blended.
void FltkImage::Paint() {
    if (!image_) return;
    const Fl_Widget& w = Widget();
    const Fl_RGB_Image& image = *image_;
    fl_push_clip(w.x(), w.y(), w.w(), w.h());
    const int depth = image.d();
    if (depth == 1 || depth == 3) {
        constexpr int kRowsAtATime = 16;
        const int lineBytes = image.ld() ? image.ld() : image.w() * depth;
        const auto* pixels = reinterpret_cast<const unsigned char*>(image.data()[0]);
        for (int row = 0; row < image.h(); row += kRowsAtATime) {
            const int rows = std::min(kRowsAtATime, image.h() - row);
            if (fl_not_clipped(w.x(), w.y() + row, image.w(), rows))
                fl_draw_image(pixels + static_cast<std::ptrdiff_t>(row) * lineBytes, w.x(), w.y() + row, image.w(),
                              rows, depth, lineBytes);
        }
    } else {
        image_->draw(w.x(), w.y());
    }
    fl_pop_clip();
}
