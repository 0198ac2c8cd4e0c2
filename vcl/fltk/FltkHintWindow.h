#pragma once

#include <FL/Fl_Window.H>

#include <memory>
#include <string>

#include "HintAccessible.h"
#include "HintWindowPeer.h"

// A hint's window: an override-redirect FLTK window that the window manager leaves alone, described
// to it as a tooltip, and to assistive technologies as one while it shows. Needs a display to
// measure and show.
class FltkHintWindow : public HintWindowPeer {
public:
    FltkHintWindow();
    ~FltkHintWindow() override;

    // Whether an FLTK window is a hint's.
    static bool IsHint(const Fl_Window* window);

    ScreenRect CalcHintRect(int maxWidth, const std::string& text, const TFont& font, int pixelsPerInch) const override;
    void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font, int pixelsPerInch) override;
    void Hide() override;
    bool Showing() const override;
    ScreenRect BoundsRect() const override;
    const std::string& Caption() const { return caption_; }

private:
    class Box;
    std::unique_ptr<Box> window_;
    std::string caption_;
    TFont font_;
    int pixelsPerInch_ = 0;
    HintAccessible accessible_{*this};  // last: it goes first, asking the window whether it shows
};
