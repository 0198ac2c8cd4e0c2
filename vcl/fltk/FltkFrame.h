#pragma once

#include "FltkControl.h"
#include "FramePeer.h"

// A frame drawn by its form's window: four bands of the shadow and highlight colours.
class FltkFrame : public FltkPeer<FramePeer> {
public:
    FltkFrame();

    void SetLowered(bool lowered) override;
    void SetLineWidth(int pixels) override;

private:
    void Paint();

    bool lowered_ = true;
    int lineWidth_ = 1;
};
