#pragma once

#include "FramePeer.h"
#include "Win32Control.h"

// A frame as a graphic control that its form paints: four bands of the classic shadow and
// highlight colours round its bounds, its inside left as what lies beneath is drawn. Higher in the
// z-order than a caption it overlaps, its bands lie over the caption's ground, not its letters.
class Win32Frame : public Win32Peer<FramePeer> {
public:
    void SetLowered(bool lowered) override;
    void SetLineWidth(int pixels) override;
    // Mere decoration: screen readers skip it.
    void DescribedBy(const Accessible& /*control*/) override {}

    void Paint(HDC dc) const override;
    bool IsDecoration() const override { return true; }

private:
    bool lowered_ = true;
    int lineWidth_ = 1;
};
