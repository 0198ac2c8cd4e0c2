#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>

#include "FltkControl.h"
#include "ImagePeer.h"

// A picture drawn by its form's window, from the picture's own pixels.
class FltkImage : public FltkPeer<ImagePeer> {
public:
    FltkImage();

    void SetPicture(const TPicture* picture) override;

private:
    void Paint();

    std::unique_ptr<Fl_RGB_Image> image_;
};
