#pragma once

#include <string>

#include "EditPeer.h"
#include "EntryInput.h"
#include "FltkControl.h"

// An entry box as FLTK's input widget, editing as the platform's edit control does (EntryInput).
class FltkEdit : public FltkPeer<EditPeer> {
public:
    explicit FltkEdit(EditPeerEvents& events);

    EntryInput& Input() const { return static_cast<EntryInput&>(Widget()); }

    void SetText(const std::string& text) override;
    std::string Text() const override;
    int Caret() const override;
    AccessibleRange SelectedRange() const override;
    AccessibleRect TextExtents(AccessibleRange range) const override;
    int CharacterAt(int x, int y) const override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SelectAll() override { Input().SelectAll(); }
    bool CanUndo() const override { return Input().CanUndo(); }
    void Undo() override { Input().Undo(); }
    void CutToClipboard() override { Input().CutToClipboard(); }
    void CopyToClipboard() override { Input().CopyToClipboard(); }
    void PasteFromClipboard() override { Input().PasteFromClipboard(); }
    void ClearSelection() override { Input().ClearSelection(); }
    void SetFocus() override;
    bool Focused() const override;

private:
    // Characters from the start of the text to its byte `byte`, and back.
    int Characters(int byte) const;
    int Byte(int characters) const;

    EditPeerEvents& events_;
};
