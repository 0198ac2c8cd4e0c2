#pragma once

#include "LabelPeer.h"
#include "WebControl.h"

// A label: a line of text in an element of its own, on its colour or on what lies beneath it. A
// label that sizes itself to its text is as wide as its text in the page's own layout: the width
// the toolkit measured holds only where the text is narrower (an empty label keeps its width).
// To assistive technologies it is plain text, or a warning (an alert), or the value of the caption
// that labels it (a definition named by it), and its changes are announced where it is live.
class WebLabel : public WebControl<LabelPeer> {
public:
    WebLabel() : WebControl("span", "label") {}

    void SetCaption(const std::string& caption) override { Element().SetText(caption); }
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetTransparent(bool transparent) override;
    Size TextSize(const std::string& text, const TFont& font) const override;
    void Describe() override;

private:
    void SetSize(int width, int height) override;
    void ShowBackground();

    TColor color_ = clBtnFace;
    bool transparent_ = false;
};

// Sets the element's font, in the page's faces (WebStyle.h), and its text's colour.
void SetElementFont(PageElement& element, const TFont& font);
