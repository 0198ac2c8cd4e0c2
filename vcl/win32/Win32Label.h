#pragma once

#include <string>

#include "LabelPeer.h"
#include "Win32Colors.h"
#include "Win32Control.h"
#include "Win32Fonts.h"

// A label as a STATIC control: its caption on one line, never wrapped, '&' shown as written. Its
// form's window gives it its colours as it paints (WM_CTLCOLORSTATIC): its ground, or none where
// it is transparent, and its font's colour.
class Win32Label : public Win32Peer<LabelPeer> {
public:
    Win32Label();

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetTransparent(bool transparent) override;
    Size TextSize(const std::string& text, const TFont& font) const override;

    HBRUSH PaintColors(HDC dc) override;

private:
    void Created() override;
    // A transparent label shows what lies beneath it: that is drawn anew with it.
    void RedrawBeneath() const;

    std::wstring caption_;
    SolidBrush ground_;
    COLORREF textColor_ = 0;
    FontHandle font_;
    bool transparent_ = false;
};
