#pragma once

#include <string>

#include "LabelPeer.h"
#include "TControl.h"

// A line of text. Opaque labels paint their background in their colour. An auto-sized label takes
// the size of its text once its form opens and while the label is visible (as its form opens, when
// it is made visible, and on each caption change while shown); while its caption is empty it keeps
// the size it was given. Text is measured no sooner: a form is made, read and scaled before the
// display is asked anything, and a hidden label's font is not opened before it is needed.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void SetBounds(int left, int top, int width, int height) override;

    // To assistive technologies the label is its caption.
    std::string AccessibleName() const override { return caption_; }
    bool HasText() const override { return true; }
    std::string AccessibleText() const override { return caption_; }
    void DisplayReady() override { AdjustBounds(); }

protected:
    void FontChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override { AdjustBounds(); }

private:
    LabelPeer& Label() const { return static_cast<LabelPeer&>(Peer()); }
    void AdjustBounds();

    std::string caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    int givenWidth_ = 0, givenHeight_ = 0;
};
