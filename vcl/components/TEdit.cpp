/*
 * An entry box over an edit peer: text, caret, selection and clipboard calls go straight to the
 * peer, and the peer's callbacks for edits, focus, caret and selection are passed to the
 * accessibility sink when there is one. shownText_ holds the text last reported, so a change event
 * carries the old text and is sent only on a real change. Requests from assistive technologies are
 * queued and applied later.
 */
#include "TEdit.h"

#include <utility>

#include "ComponentClass.h"
#include "FontProperties.h"
#include "LayoutValues.h"
#include "PastedLine.h"
#include "TApplication.h"
#include "WidgetSet.h"

// The peer tells the box of the user's edits through EditPeerEvents, which the box is.
TEdit::TEdit(TComponent* owner) : TControl(owner, widget_set::NewEdit(*this), AccessibleRole::Entry) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    TEdit::FontChanged();  // named, as a constructor reaches no override of it
}

std::string TEdit::Text() const { return Edit().Text(); }

void TEdit::SetText(const std::string& text) {
    Edit().SetText(text);
    // Programmatic changes take the same reporting path as typing, so assistive technologies hear
    // of them too.
    TextEdited();
}

void TEdit::TextEdited() {
    // exchange stores the current text and returns the previous one in one step; going from "ab"
    // to "abc" sends "ab" as the old text, while setting "ab" again sends nothing.
    std::string before = std::exchange(shownText_, Text());
    if (AccessibleSink* sink = AccessibilitySink(); sink && before != shownText_) sink->TextChanged(*this, before);
}

void TEdit::FocusTaken() {
    if (AccessibleSink* sink = AccessibilitySink()) sink->FocusChanged(*this);
}

void TEdit::CaretMoved() {
    if (AccessibleSink* sink = AccessibilitySink()) sink->CaretMoved(*this, Caret());
}

void TEdit::SelectionChanged() {
    if (AccessibleSink* sink = AccessibilitySink()) sink->SelectionChanged(*this);
}

unsigned TEdit::States() const { return TControl::States() | AccessibleState::Editable | AccessibleState::SingleLine; }

int TEdit::Caret() const { return Edit().Caret(); }
AccessibleRange TEdit::Selection() const { return Edit().SelectedRange(); }
AccessibleRect TEdit::TextExtents(AccessibleRange range) const { return Edit().TextExtents(range); }
int TEdit::CharacterAt(int x, int y) const { return Edit().CharacterAt(x, y); }

bool TEdit::RequestText(const std::string& text) {
    if (!AcceptsRequests()) return false;
    // The request is checked now and again when the queued call runs, because the box may be
    // destroyed or its form hidden in between; an expired lifetime handle shows the first case.
    Application->QueueAsyncCall([this, alive = Lifetime(), line = PastedLine(text, MaxRequestedLength)] {
        if (!alive.expired() && AcceptsRequests()) SetText(line);
    });
    // True only means the request was queued, not that the text was set.
    return true;
}

void TEdit::SelectAll() { Edit().SelectAll(); }
bool TEdit::CanUndo() const { return Edit().CanUndo(); }
void TEdit::Undo() { Edit().Undo(); }
void TEdit::CutToClipboard() { Edit().CutToClipboard(); }
void TEdit::CopyToClipboard() { Edit().CopyToClipboard(); }
void TEdit::PasteFromClipboard() { Edit().PasteFromClipboard(); }
void TEdit::ClearSelection() { Edit().ClearSelection(); }

void TEdit::SetFocus() {
    TControl::SetFocus();
    SelectAll();
}

void TEdit::FontChanged() { Edit().SetFont(Font()); }

void TEdit::ColorChanged() { Edit().SetColor(Color()); }

namespace {
[[maybe_unused]] const TComponentClass& editClass = []() -> const TComponentClass& {
    ClassOf<TEdit, TControl> edit("TEdit");
    edit.Creatable().Property("Text", &TEdit::SetText, StringValue);
    AddTextProperties(edit);
    return RegisterClass(edit);
}();
}  // namespace
