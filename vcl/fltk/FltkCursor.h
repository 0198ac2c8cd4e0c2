#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>

#include "CursorPeer.h"
#include "PictureImage.h"

// A cursor drawn from a picture: FLTK makes the X cursor of its image whenever a window wears it.
class FltkCursor : public CursorPeer {
public:
    explicit FltkCursor(const TPicture& picture) : image_(ImageOf(picture)) {}

    static const FltkCursor& Of(const CursorPeer& peer) { return dynamic_cast<const FltkCursor&>(peer); }
    const Fl_RGB_Image* Image() const { return image_.get(); }

private:
    std::unique_ptr<Fl_RGB_Image> image_;
};
