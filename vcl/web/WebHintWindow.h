#pragma once

#include "HintWindowPeer.h"
#include "PageElement.h"

// A hint: a tooltip of the page's, its text on the tooltip colour in a thin frame (page.css, .hint),
// placed in the viewport where the toolkit puts it. It takes no pointer: what lies under it stays
// under the pointer.
class WebHintWindow : public HintWindowPeer {
public:
    WebHintWindow();

    ScreenRect Measure(const std::string& text, const TFont& font, int wrapWidth) const override;
    void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) override;
    void Hide() override;
    bool Showing() const override { return showing_; }
    ScreenRect BoundsRect() const override { return bounds_; }

private:
    PageElement element_;
    bool showing_ = false;
    ScreenRect bounds_;
};
