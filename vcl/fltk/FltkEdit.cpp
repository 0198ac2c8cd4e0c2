/*
 * Presents EntryInput as an edit peer. The constructor routes the input's change, focus, selection
 * and caret callbacks to the peer's events. The accessors translate FLTK's byte offsets into the
 * UTF-8 value to character counts and back through Characters and Byte, and move between screen
 * and window coordinates by the window's position.
 */
#include "FltkEdit.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_utf8.h>

#include <algorithm>

#include "FlColor.h"
#include "FlFont.h"
#include "MenuKeyboard.h"

FltkEdit::FltkEdit(EditPeerEvents& events)
    : FltkPeer(std::make_unique<EntryInput>(MenuFaceColor(), MenuSelectionColor())), events_(events) {
    EntryInput& input = Input();
    input.when(FL_WHEN_CHANGED);
    // The peer is passed as the callback's data; with FL_WHEN_CHANGED this fires on every edit.
    input.callback([](Fl_Widget*, void* edit) { static_cast<FltkEdit*>(edit)->events_.TextEdited(); }, this);
    // While the keyboard is in the menu bar, the highlighted item has the focus for assistive
    // technologies, though the box keeps FLTK's.
    input.OnFocus = [this] {
        if (!MenuKeyboard::Engaged()) events_.FocusTaken();
    };
    input.OnSelectionChanged = [this] { events_.SelectionChanged(); };
    input.OnCaretMoved = [this] { events_.CaretMoved(); };
}

void FltkEdit::SetText(const std::string& text) { Input().SetText(text.c_str()); }

std::string FltkEdit::Text() const {
    const char* value = Input().value();
    return value ? value : "";
}

// Counts the characters in the value's first `byte` bytes: in "aé" (three bytes) byte 3 gives 2.
int FltkEdit::Characters(int byte) const {
    return static_cast<int>(fl_utf_nb_char(reinterpret_cast<const unsigned char*>(Input().value()), byte));
}

int FltkEdit::Byte(int characters) const {
    const EntryInput& input = Input();
    int byte = 0;
    // Steps by each lead byte's sequence length, at least one so an invalid byte still advances;
    // in "aé" two characters give 1 + 2 = 3.
    for (int n = 0; n < characters && byte < input.size(); ++n) byte += std::max(fl_utf8len1(input.value()[byte]), 1);
    // Clamped in case the last sequence runs past the text's end.
    return std::min(byte, input.size());
}

int FltkEdit::Caret() const { return Characters(Input().position()); }

AccessibleRange FltkEdit::SelectedRange() const {
    const EntryInput& input = Input();
    // Position and mark may stand either way round, so they are ordered first.
    const int from = std::min(input.position(), input.mark()), to = std::max(input.position(), input.mark());
    return {Characters(from), Characters(to)};
}

// What the box draws, where its window stands on the screen; nothing while it is not drawn.
AccessibleRect FltkEdit::TextExtents(AccessibleRange range) const {
    Fl_Window* window = Input().window();
    if (!window || !window->shown()) return {};
    const EntryInput::Box box = Input().TextBox(Byte(range.start), Byte(range.end));
    return {window->x() + box.x, window->y() + box.y, box.w, box.h};
}

int FltkEdit::CharacterAt(int x, int y) const {
    Fl_Window* window = Input().window();
    if (!window || !window->shown()) return -1;
    // A negative byte from the input means no character lies at that point.
    const int byte = Input().CharacterAt(x - window->x(), y - window->y());
    return byte < 0 ? -1 : Characters(byte);
}

void FltkEdit::SetColor(TColor color) {
    Input().color(ToFlColor(color));
    Redraw();
}

void FltkEdit::SetFont(const TFont& font) {
    EntryInput& input = Input();
    input.textfont(ToFlFont(font));
    input.textsize(ToFlFontSize(font));
    input.textcolor(ToFlColor(font.Color));
    Redraw();
}

void FltkEdit::SetFocus() { Input().take_focus(); }

bool FltkEdit::Focused() const { return Fl::focus() == &Widget(); }
