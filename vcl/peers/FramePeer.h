#pragma once

#include "ControlPeer.h"

// A 3-D frame: lines of the classic shadow and highlight colours round its bounds, its inside
// clear, so that what lies beneath shows through.
class FramePeer : public ControlPeer {
public:
    // Lowered: a dent, its top-left edges in shadow; raised: a bump, its bottom-right ones.
    virtual void SetLowered(bool lowered) = 0;
    virtual void SetLineWidth(int pixels) = 0;
};
