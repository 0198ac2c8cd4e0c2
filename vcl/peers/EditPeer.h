#pragma once

#include <string>

#include "Colors.h"
#include "ControlPeer.h"
#include "Font.h"

// What an entry box's peer tells its control: the user's doing, as it happens.
class EditPeerEvents {
public:
    // The text changed: typed, pasted, cut, undone.
    virtual void TextEdited() = 0;
    // The box took the keyboard focus, where assistive technologies should follow it.
    virtual void FocusTaken() = 0;
    virtual void CaretMoved() = 0;
    // A run of the text was selected, or the selection changed or went (a caret moved with nothing
    // selected before or after is no change).
    virtual void SelectionChanged() = 0;

protected:
    ~EditPeerEvents() = default;
};

// A single-line entry box that edits as the platform's own does: its context menu, editing keys,
// undo, clipboard and input methods are the platform's (or, where the platform has none, the
// widget set's in its likeness). Text is UTF-8.
class EditPeer : public ControlPeer {
public:
    // The text as the program sets it: there is nothing to undo then.
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    // Where the caret stands, in characters from the start.
    virtual int Caret() const = 0;
    // The run selected, in characters; and where the box draws a run of its text on the screen, and
    // which character it draws at a point of the screen (-1: none). Where a platform's own screen
    // readers read its box, it need not tell.
    virtual AccessibleRange SelectedRange() const { return {}; }
    virtual AccessibleRect TextExtents(AccessibleRange /*range*/) const { return {}; }
    virtual int CharacterAt(int /*x*/, int /*y*/) const { return -1; }
    virtual void SetColor(TColor color) = 0;
    virtual void SetFont(const TFont& font) = 0;

    // The edit commands, each as its key does it.
    virtual void SelectAll() = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    // The text comes once the clipboard's owner has sent it.
    virtual void PasteFromClipboard() = 0;
    virtual void ClearSelection() = 0;
};
