/*
 * Draws a label as a styled element: font, background and size are written straight into its CSS,
 * and Describe gives it an ARIA role from its accessible role and the caption that labels it.
 */
#include "WebLabel.h"

void SetElementFont(PageElement& element, const TFont& font) {
    element.SetStyle("font-family", CssFontFamily(font));
    element.SetStyle("font-size", Px(font.PixelHeight()));
    element.SetStyle("font-weight", font.Style.Contains(fsBold) ? "bold" : "normal");
    element.SetStyle("font-style", font.Style.Contains(fsItalic) ? "italic" : "normal");
    element.SetStyle("color", CssColor(font.Color));
}

void WebLabel::SetColor(TColor color) {
    // Colour and transparency are both kept because ShowBackground needs both: a transparent label
    // keeps its colour for when it turns opaque again.
    color_ = color;
    ShowBackground();
}

void WebLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    ShowBackground();
}

void WebLabel::ShowBackground() {
    Element().SetStyle("background-color", transparent_ ? "transparent" : CssColor(color_));
}

void WebLabel::SetFont(const TFont& font) { SetElementFont(Element(), font); }

// Rounded down: the label's least width (SetSize) then never exceeds the width the browser lays
// the text out in, which the page's HTML shows before the program measures anything.
LabelPeer::Size WebLabel::TextSize(const std::string& text, const TFont& font) const {
    return {static_cast<int>(PageElement::TextWidth(CssFont(font), text)), LineHeight(font)};
}

void WebLabel::SetSize(int width, int height) {
    Element().SetStyle("min-width", Px(width));
    Element().SetStyle("height", Px(height));
    // A line-height equal to the height centres the single line of text vertically.
    Element().SetStyle("line-height", Px(height));
}

void WebLabel::Describe() {
    WebControl::Describe();
    const Accessible* control = Control();
    if (!control) return;
    // Alerts and notifications become alerts; any other label becomes a definition only when the
    // caption labelling it has an element.
    switch (control->Role()) {
    case AccessibleRole::Alert:
    case AccessibleRole::Notification: Element().SetAttribute("role", "alert"); break;
    default:
        if (const PageElement* caption = ElementOf(control->LabelledBy())) {
            Element().SetAttribute("role", "definition");
            Element().SetAttribute("aria-labelledby", caption->Id());
        }
    }
    // Live labels get the page's announcing behaviour whatever their role.
    if (control->Live()) Element().Behave("announced");
}
