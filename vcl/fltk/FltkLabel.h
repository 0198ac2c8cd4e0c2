#pragma once

#include <string>

#include "FltkControl.h"
#include "LabelPeer.h"

// A label drawn by its form's window: its ground in its colour unless transparent, its caption on
// one line from its top-left corner.
class FltkLabel : public FltkPeer<LabelPeer> {
public:
    FltkLabel();

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetTransparent(bool transparent) override;
    Size TextSize(const std::string& text, const TFont& font) const override;

private:
    void Paint();

    std::string caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    bool transparent_ = false;
};
