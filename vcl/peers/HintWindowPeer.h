#pragma once

#include <string>

#include "Font.h"
#include "ScreenPlacement.h"

// The small window a hint shows in: its text on the tooltip colour in a thin frame. It takes no focus
// and no clicks, and the pointer over it is over no form.
class HintWindowPeer {
public:
    virtual ~HintWindowPeer() = default;

    // The window's size for `text` in `font`, frame and margins included: on one line where
    // `wrapWidth` is 0, else wrapped at word ends to be no wider than `wrapWidth`. Its place is left
    // at 0, 0.
    virtual ScreenRect Measure(const std::string& text, const TFont& font, int wrapWidth) const = 0;
    // Shows `text` in `font` in a rectangle of the screen that Measure sized, wrapped as it measured.
    virtual void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) = 0;
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    // Where it stands on the screen while it shows.
    virtual ScreenRect BoundsRect() const = 0;

    // The density its frame and margins are drawn at, where the widget set draws them itself.
    virtual void SetPixelsPerInch(int /*pixelsPerInch*/) {}
};
