#include "TEdit.h"

#include <FL/fl_utf8.h>

#include <utility>

#include "ComponentClass.h"
#include "EntryInput.h"
#include "FlColor.h"
#include "FlFont.h"
#include "FontProperties.h"
#include "LayoutValues.h"
#include "MenuKeyboard.h"
#include "PastedLine.h"
#include "PostToLoop.h"

namespace {
EntryInput& InputOf(Fl_Widget* w) { return *static_cast<EntryInput*>(w); }
}  // namespace

TEdit::TEdit(TComponent* owner)
    : TControl(owner, std::make_unique<EntryInput>(MenuFaceColor(), MenuSelectionColor()), AccessibleRole::Entry) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    TEdit::FontChanged();  // named, as a constructor reaches no override of it
    EntryInput& input = InputOf(Widget());
    input.when(FL_WHEN_CHANGED);
    input.callback([](Fl_Widget*, void* edit) { static_cast<TEdit*>(edit)->TextEdited(); }, this);
    // While the keyboard is in the menu bar, the highlighted item has the focus for assistive
    // technologies, though the box keeps FLTK's.
    input.OnFocus = [this] {
        if (AccessibleSink* sink = AccessibilitySink(); sink && !MenuKeyboard::Engaged()) sink->FocusChanged(*this);
    };
    input.OnCaretMoved = [this] {
        if (AccessibleSink* sink = AccessibilitySink()) sink->CaretMoved(*this, Caret());
    };
}

std::string TEdit::Text() const {
    const char* value = InputOf(Widget()).value();
    return value ? value : "";
}

void TEdit::SetText(const std::string& text) {
    InputOf(Widget()).SetText(text.c_str());
    TextEdited();
}

void TEdit::TextEdited() {
    std::string before = std::exchange(shownText_, Text());
    if (AccessibleSink* sink = AccessibilitySink(); sink && before != shownText_) sink->TextChanged(*this, before);
}

unsigned TEdit::States() const { return TControl::States() | AccessibleState::Editable | AccessibleState::SingleLine; }

int TEdit::Caret() const {
    const EntryInput& input = InputOf(Widget());
    return static_cast<int>(fl_utf_nb_char(reinterpret_cast<const unsigned char*>(input.value()), input.position()));
}

bool TEdit::RequestText(const std::string& text) {
    if (!AcceptsRequests()) return false;
    PostToLoop([this, alive = Lifetime(), line = PastedLine(text, MaxRequestedLength)] {
        if (!alive.expired() && AcceptsRequests()) SetText(line);
    });
    return true;
}

void TEdit::SelectAll() { InputOf(Widget()).SelectAll(); }
bool TEdit::CanUndo() const { return InputOf(Widget()).CanUndo(); }
void TEdit::Undo() { InputOf(Widget()).Undo(); }
void TEdit::CutToClipboard() { InputOf(Widget()).CutToClipboard(); }
void TEdit::CopyToClipboard() { InputOf(Widget()).CopyToClipboard(); }
void TEdit::PasteFromClipboard() { InputOf(Widget()).PasteFromClipboard(); }
void TEdit::ClearSelection() { InputOf(Widget()).ClearSelection(); }

void TEdit::SetFocus() {
    TControl::SetFocus();
    SelectAll();
}

void TEdit::FontChanged() {
    EntryInput& input = InputOf(Widget());
    input.textfont(ToFlFont(Font()));
    input.textsize(ToFlFontSize(Font()));
    input.textcolor(ToFlColor(Font().Color));
}

void TEdit::ColorChanged() { InputOf(Widget()).color(ToFlColor(Color())); }

namespace {
[[maybe_unused]] const TComponentClass& editClass = []() -> const TComponentClass& {
    ClassOf<TEdit, TControl> edit("TEdit");
    edit.Creatable().Property("Text", &TEdit::SetText, StringValue);
    AddTextProperties(edit);
    return RegisterClass(edit);
}();
}  // namespace
