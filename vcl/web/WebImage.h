#pragma once

#include "ImagePeer.h"
#include "WebControl.h"

// A picture: an image at its natural size at the element's top-left corner, cut off at its edges,
// in the copy drawn for the browser's device pixel ratio (Srcset). To assistive technologies it is
// an image named by its hint.
class WebImage : public WebControl<ImagePeer> {
public:
    WebImage() : WebControl("img", "image") { Element().SetAttribute("alt", ""); }

    void SetPicture(const TPicture* picture) override;
    void Describe() override;
};
