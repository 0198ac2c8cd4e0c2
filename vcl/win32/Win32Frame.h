#pragma once

#include "FramePeer.h"
#include "Win32Control.h"

// A frame as a window of its own, shaped to its four bands (SetWindowRgn): higher in the z-order
// than a caption it overlaps, its bands lie over the caption's pixels, and through its inside the
// caption and the form show. It takes no clicks: they go to what lies beneath.
class Win32Frame : public Win32Peer<FramePeer> {
public:
    Win32Frame();

    void SetLowered(bool lowered) override;
    void SetLineWidth(int pixels) override;
    // Mere decoration: screen readers skip it.
    void DescribedBy(const Accessible& /*control*/) override {}

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Placed() override { Shape(); }
    void Shape() const;
    void Paint(HDC dc) const;

    bool lowered_ = true;
    int lineWidth_ = 1;
};
