/*
 * Paints a caption as a graphic control: its ground filled unless transparent, then its letters in
 * the asked font's colour. The font handle is made from fontAsked_ only when first needed and
 * dropped whenever the font changes. A changed caption is redrawn and, where the label describes
 * itself, screen readers are told.
 */
#include "Win32Label.h"

#include "Win32Text.h"

// Takes its text colour and font from a default TFont, so OwnFont always has a font to make.
Win32Label::Win32Label() : ground_(ColorRefOf(clBtnFace)) { Win32Label::SetFont(TFont{}); }

void Win32Label::SetCaption(const std::string& caption) {
    std::wstring wide = Widen(caption);
    // The same caption again: no redraw and no event for readers.
    if (wide == caption_) return;
    caption_ = std::move(wide);
    Redraw();
    const Accessible* control = Description();
    if (!control) return;
    // A result, named by its row's caption, has its text as its value; the results change where the
    // user is not looking, and are worth saying at once.
    const bool value = control->LabelledBy() != nullptr;
    TellReaders(value ? EVENT_OBJECT_VALUECHANGE : EVENT_OBJECT_NAMECHANGE);
    if (control->Live()) TellReaders(EVENT_OBJECT_LIVEREGIONCHANGED);
}

void Win32Label::SetColor(TColor color) {
    ground_ = ColorRefOf(color);
    Redraw();
}

void Win32Label::SetFont(const TFont& font) {
    textColor_ = ColorRefOf(font.Color);
    fontAsked_ = font;
    font_.reset();
    Redraw();
}

void Win32Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Redraw();
}

LabelPeer::Size Win32Label::TextSize(const std::string& text, const TFont& font) const {
    // A font equal to the label's own reuses its handle; any other gets a handle made for this
    // measurement.
    const SIZE size = TextExtent(font == fontAsked_ ? *OwnFont() : *FontOf(font), Widen(text));
    return {size.cx, size.cy};
}

const FontHandle& Win32Label::OwnFont() const {
    if (!font_) font_ = FontOf(fontAsked_);
    return font_;
}

void Win32Label::Paint(HDC dc) const {
    if (!transparent_) {
        SetDCBrushColor(dc, ground_);
        FillRect(dc, &Bounds(), static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    PaintLetters(dc);
}

void Win32Label::PaintLetters(HDC dc) const {
    if (caption_.empty()) return;
    SetTextColor(dc, textColor_);
    // The letters leave what lies beneath them, the label's ground or, when transparent, what was
    // painted before.
    SetBkMode(dc, TRANSPARENT);
    DrawLine(dc, *OwnFont(), Bounds().left, Bounds().top, Bounds(), caption_);
}
