#pragma once

#include <string>

#include "Colors.h"
#include "ControlPeer.h"
#include "Font.h"

// A line of text on its own ground (or on what lies beneath it, when transparent).
class LabelPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetTransparent(bool transparent) = 0;

    struct Size {
        int width = 0, height = 0;
    };
    // The size `text` takes on one line in `font`, for a label that sizes itself to its text.
    virtual Size TextSize(const std::string& text, const TFont& font) const = 0;
};
