#include "FltkEdit.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include "FlColor.h"
#include "FlFont.h"
#include "MenuKeyboard.h"

FltkEdit::FltkEdit(EditPeerEvents& events)
    : FltkPeer(std::make_unique<EntryInput>(MenuFaceColor(), MenuSelectionColor())), events_(events) {
    EntryInput& input = Input();
    input.when(FL_WHEN_CHANGED);
    input.callback([](Fl_Widget*, void* edit) { static_cast<FltkEdit*>(edit)->events_.TextEdited(); }, this);
    // While the keyboard is in the menu bar, the highlighted item has the focus for assistive
    // technologies, though the box keeps FLTK's.
    input.OnFocus = [this] {
        if (!MenuKeyboard::Engaged()) events_.FocusTaken();
    };
    input.OnCaretMoved = [this] { events_.CaretMoved(); };
}

void FltkEdit::SetText(const std::string& text) { Input().SetText(text.c_str()); }

std::string FltkEdit::Text() const {
    const char* value = Input().value();
    return value ? value : "";
}

int FltkEdit::Caret() const {
    const EntryInput& input = Input();
    return static_cast<int>(fl_utf_nb_char(reinterpret_cast<const unsigned char*>(input.value()), input.position()));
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
