#pragma once

#include "EditPeer.h"
#include "WebControl.h"

// The entry box: an <input> of the page's, with the browser's own editing, context menu, undo,
// clipboard and input methods, opening a phone's keyboard for numbers. Named by its caption for
// assistive technologies. What the user typed before the program started (into the box the page's
// HTML drew) stands: the program goes on with it.
class WebEdit : public WebControl<EditPeer> {
public:
    explicit WebEdit(EditPeerEvents& events);

    void SetText(const std::string& text) override;
    std::string Text() const override { return Element().Property("value"); }
    int Caret() const override;
    void SetColor(TColor color) override { Element().SetStyle("background-color", CssColor(color)); }
    void SetFont(const TFont& font) override;

    void SelectAll() override;
    bool CanUndo() const override { return Element().Property("quarvelCanUndo") == "true"; }
    void Undo() override { Element().Call("quarvelUndo"); }
    void CutToClipboard() override { Element().Call("quarvelCut"); }
    void CopyToClipboard() override { Element().Call("quarvelCopy"); }
    void PasteFromClipboard() override { Element().Call("quarvelPaste"); }
    void ClearSelection() override { Element().Call("quarvelDelete"); }

    void SetFocus() override;
    bool Focused() const override { return Element().Property("quarvelFocused") == "true"; }
    void Describe() override;

private:
    bool typedBeforeStart_;
};
