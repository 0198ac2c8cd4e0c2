#pragma once

#include <string>

#include "Font.h"
#include "ScreenPlacement.h"

// The small window a hint shows in: its text on the tooltip colour in a thin frame, on one line
// unless that line is wider than the screen. It takes no focus and no clicks.
class HintWindowPeer {
public:
    virtual ~HintWindowPeer() = default;

    // The size the window takes for `text` in `font`, wrapped only where it is wider than
    // `maxWidth`; its place is left at 0, 0. Its frame and margins are drawn at `pixelsPerInch`.
    virtual ScreenRect CalcHintRect(int maxWidth, const std::string& text, const TFont& font,
                                    int pixelsPerInch) const = 0;
    // Shows `text` in `font` in the rectangle of the screen CalcHintRect gave, moved.
    virtual void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font,
                              int pixelsPerInch) = 0;
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    // Where it stands on the screen while it shows.
    virtual ScreenRect BoundsRect() const = 0;
};
