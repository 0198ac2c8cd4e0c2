#pragma once

#include <string>

#include "LabelPeer.h"
#include "Win32Colors.h"
#include "Win32Control.h"
#include "Win32Fonts.h"

// A label as a graphic control that its form paints: its ground in its colour (none where it is
// transparent), then its caption on one line from its top-left corner, never wrapped, '&' shown as
// written, cut off at its bounds. Its font is made when it is first drawn: a label that shows only
// later (the warning) opens no font at start-up. Screen readers hear when its text changes: a
// caption's is its name, a result's (a label named by its row's caption) its value.
class Win32Label : public Win32Peer<LabelPeer> {
public:
    Win32Label();

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetTransparent(bool transparent) override;
    Size TextSize(const std::string& text, const TFont& font) const override;

    void Paint(HDC dc) const override;
    void PaintLetters(HDC dc) const override;

private:
    const FontHandle& OwnFont() const;

    std::wstring caption_;
    COLORREF ground_ = 0;
    COLORREF textColor_ = 0;
    TFont fontAsked_;
    mutable FontHandle font_;  // made from fontAsked_ when first drawn
    bool transparent_ = false;
};
