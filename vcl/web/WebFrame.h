#pragma once

#include "FramePeer.h"
#include "WebControl.h"

// A frame: the lines of the classic shadow and highlight colours drawn as its element's background
// round a clear inside (page.css, .frame), the bottom and right lines over the others as the
// desktops draw them. Mere decoration, hidden from assistive technologies.
class WebFrame : public WebControl<FramePeer> {
public:
    WebFrame() : WebControl("div", "frame") { Element().SetAttribute("aria-hidden", "true"); }

    void SetLowered(bool lowered) override {
        Element().SetAttribute("class", lowered ? "frame lowered" : "frame raised");
    }
    void SetLineWidth(int pixels) override { Element().SetStyle("--line", Px(pixels)); }
};
