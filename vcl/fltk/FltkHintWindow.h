#pragma once

#include <FL/Fl_Window.H>

#include <memory>
#include <string>

#include "HintAccessible.h"
#include "HintWindowPeer.h"
#include "ScreenDensity.h"

// A hint's window: an override-redirect FLTK window that the window manager leaves alone, described
// to it as a tooltip, and to assistive technologies as one while it shows, its frame and margins
// drawn at the screen's density. Needs a display to measure and show. The pointer over it is over no
// form, as it is no form's window.
class FltkHintWindow : public HintWindowPeer {
public:
    FltkHintWindow();
    ~FltkHintWindow() override;

    ScreenRect Measure(const std::string& text, const TFont& font, int wrapWidth) const override;
    void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) override;
    void Hide() override;
    bool Showing() const override;
    ScreenRect BoundsRect() const override;
    const std::string& Caption() const { return caption_; }
    void SetPixelsPerInch(int pixelsPerInch) override { pixelsPerInch_ = pixelsPerInch; }

private:
    class Box;
    std::unique_ptr<Box> window_;
    std::string caption_;
    TFont font_;
    int pixelsPerInch_ = DesignPixelsPerInch;
    HintAccessible accessible_{*this};  // last: it goes first, asking the window whether it shows
};
