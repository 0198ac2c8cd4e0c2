#pragma once

#include <memory>
#include <string>

#include "Font.h"
#include "HintWindowPeer.h"
#include "ScreenPlacement.h"

// The small window a hint shows in: the text on the tooltip colour in a thin frame, on one line
// unless that line is wider than the screen. It takes no focus and no clicks; the window manager
// leaves it alone. Its frame and margins are drawn at the screen's density. Its peer is made when it
// is first measured, as that needs the display.
class THintWindow {
public:
    // The size the window takes for `text` in `font`: on one line, or wrapped at word ends where that
    // line is wider than `maxWidth`; its place is left at 0, 0.
    ScreenRect CalcHintRect(int maxWidth, const std::string& text, const TFont& font) const;
    // Shows `text` in `font` in the rectangle of the screen CalcHintRect gave, moved.
    void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font);
    void Hide();
    // Lets go of the window: the display is closing.
    void Release() { peer_.reset(); }

    bool Showing() const { return peer_ && peer_->Showing(); }
    const std::string& Caption() const { return caption_; }
    // Where it stands on the screen while it shows.
    ScreenRect BoundsRect() const { return peer_ ? peer_->BoundsRect() : ScreenRect{}; }

private:
    HintWindowPeer& Peer() const;

    mutable std::unique_ptr<HintWindowPeer> peer_;
    std::string caption_;
};
