#pragma once

#include "ControlPeer.h"
#include "TPicture.h"

// A picture at its natural size at the control's top-left corner, cut off at its edges.
class ImagePeer : public ControlPeer {
public:
    // Shows `picture`, which the control keeps alive and unchanged until it gives another (null:
    // none).
    virtual void SetPicture(const TPicture* picture) = 0;
};
