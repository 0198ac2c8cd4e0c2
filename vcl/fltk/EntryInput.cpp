#include "EntryInput.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Clipboard.h"
#include "TextEdit.h"

EntryInput::EntryInput(Fl_Color menuFace, Fl_Color menuSelection)
    : Fl_Input(0, 0, 0, 0), menu_(menuFace, menuSelection) {}

void EntryInput::SetText(const char* text) {
    value(text);
    undo_.Clear();
    ++records_;
}

template <class Change>
void EntryInput::Edit(Change&& change) {
    const std::string before(value(), static_cast<std::size_t>(size()));
    const auto selStart = static_cast<std::size_t>(position()), selEnd = static_cast<std::size_t>(mark());
    const unsigned records = records_;
    change();
    if (records_ != records) return;  // an event within recorded its own change
    const std::string_view after(value(), static_cast<std::size_t>(size()));
    if (const auto edit = ChangeBetween(before, selStart, selEnd, after, static_cast<std::size_t>(position()))) {
        undo_.Record(*edit);
        ++records_;
    }
}

namespace {
// Holds a flag up for as long as it lives.
class FlagUp {
public:
    explicit FlagUp(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagUp() { flag_ = false; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    bool& flag_;
};
}  // namespace

template <class Change>
void EntryInput::Watched(Change&& change) {
    if (watching_) return change();
    const int caret = position();
    const std::pair<int, int> selected = SelectedBytes();
    {
        const FlagUp up(watching_);
        change();
    }
    // As GTK tells them: what is selected, then where the caret went.
    if (SelectedBytes() != selected && OnSelectionChanged) OnSelectionChanged();
    if (position() != caret && OnCaretMoved) OnCaretMoved();
}

std::pair<int, int> EntryInput::SelectedBytes() const {
    const int from = std::min(position(), mark()), to = std::max(position(), mark());
    return from < to ? std::pair{from, to} : std::pair{0, 0};
}

int EntryInput::handle(int event) {
    int handled = 0;
    Watched([&] { Edit([&] { handled = HandleEvent(event); }); });
    return handled;
}

int EntryInput::HandleEvent(int event) {
    switch (event) {
    case FL_KEYBOARD:
        if (HandleKey()) return 1;
        break;
    case FL_PUSH:
        rightButtonDown_ = Fl::event_button() == FL_RIGHT_MOUSE;
        // The right button leaves the caret and the selection where they are.
        if (rightButtonDown_) {
            if (Fl::focus() != this) take_focus();
            return 1;
        }
        break;
    case FL_DRAG:
        if (rightButtonDown_) return 1;
        break;
    case FL_RELEASE:
        // The menu opens where the right button comes up, if that is still on the box.
        if (rightButtonDown_) {
            rightButtonDown_ = false;
            if (Fl::event_inside(this)) ShowContextMenu(Fl::event_x(), Fl::event_y());
            return 1;
        }
        break;
    case FL_PASTE: return Paste();
    case FL_FOCUS: {
        const int taken = Fl_Input::handle(event);
        if (taken && OnFocus) OnFocus();
        return taken;
    }
    default: break;
    }
    return Fl_Input::handle(event);
}

bool EntryInput::HandleKey() {
    const int key = Fl::event_key();
    const int modifiers = Fl::event_state() & (FL_CTRL | FL_ALT | FL_META);
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    if ((key == 'z' && modifiers == FL_CTRL) || (key == FL_BackSpace && modifiers == FL_ALT)) {
        Undo();
        return true;
    }
    if (key == 'a' && modifiers == FL_CTRL) {
        SelectAll();
        return true;
    }
    // From the keyboard the menu opens at the middle of the box, as the platform opens it.
    if ((key == FL_F + 10 && modifiers == 0 && shift) || (key == FL_Menu && modifiers == 0)) {
        ShowContextMenu(x() + w() / 2, y() + h() / 2);
        return true;
    }
    return false;
}

void EntryInput::ShowContextMenu(int x, int y) {
    const int start = std::min(position(), mark()), end = std::max(position(), mark());
    const EditState state{CanUndo(), start != end, start == 0 && end == size(), ClipboardOffersText()};
    if (Fl::focus() != this) take_focus();
    if (const auto command = menu_.Choose(x, y, state, textfont(), textsize())) Perform(*command);
}

void EntryInput::Perform(EditCommand command) {
    switch (command) {
    case EditCommand::Undo: Undo(); break;
    case EditCommand::Cut: CutToClipboard(); break;
    case EditCommand::Copy: CopyToClipboard(); break;
    case EditCommand::Paste: PasteFromClipboard(); break;
    case EditCommand::Delete: ClearSelection(); break;
    case EditCommand::SelectAll: SelectAll(); break;
    }
}

// Undoing selects what it put back, the caret after it.
void EntryInput::Undo() {
    Watched([this] { UndoLast(); });
}

void EntryInput::UndoLast() {
    const auto edit = undo_.Undo(std::string_view(value(), static_cast<std::size_t>(size())));
    if (!edit) return;
    const int at = static_cast<int>(edit->at);
    const int inserted = static_cast<int>(edit->inserted.size());
    replace(at, at + static_cast<int>(edit->removed.size()), inserted ? edit->inserted.c_str() : nullptr, inserted);
    position(at + inserted, at);
    ++records_;
}

void EntryInput::CutToClipboard() {
    Watched([this] {
        Edit([this] {
            if (position() == mark()) return;
            copy(1);
            cut();
        });
    });
}

void EntryInput::CopyToClipboard() { copy(1); }

// The text comes when the clipboard's owner sends it, as FL_PASTE.
void EntryInput::PasteFromClipboard() { Fl::paste(*this, 1); }

void EntryInput::ClearSelection() {
    Watched([this] {
        Edit([this] {
            if (position() != mark()) cut();
        });
    });
}

void EntryInput::SelectAll() {
    Watched([this] { position(size(), 0); });
}

// As FLTK's input draws a single line: inside the box's border, one pixel in and scrolled to keep
// the caret in sight, the line in the middle of the height; a run rounded as FLTK rounds a
// selection (to the nearest pixel, its start and its width).
EntryInput::Box EntryInput::TextBox(int from, int to) const {
    fl_font(textfont(), textsize());
    const int lineHeight = fl_height();
    const int left = x() + Fl::box_dx(box()) - xscroll() + 1;
    const int top = y() + Fl::box_dy(box()) + (h() - Fl::box_dh(box()) - lineHeight) / 2;
    from = std::clamp(from, 0, size());
    to = std::clamp(to, from, size());
    const double start = fl_width(value(), from), end = fl_width(value(), to);
    return {static_cast<int>(std::lround(left + start)), top, static_cast<int>(std::lround(end - start)), lineHeight};
}

// The characters' left edges grow along the line: the one at x is found by halving.
int EntryInput::CharacterAt(int x, int y) const {
    const Box line = TextBox(0, size());
    if (y < line.y || y >= line.y + line.h || x < line.x || x >= line.x + line.w) return -1;
    std::vector<int> starts;  // each character's first byte
    for (int at = 0; at < size(); at += std::max(fl_utf8len1(value()[at]), 1)) starts.push_back(at);
    const auto past = std::partition_point(starts.begin(), starts.end(), [&](int at) {
        const Box before = TextBox(0, at);
        return before.x + before.w <= x;
    });
    return *(past - 1);  // the first character starts at the line's left edge, which x is not before
}

// A single line takes the clipboard's first line, as the platform's single-line box does, and
// keeps its blanks; it replaces the selection.
int EntryInput::Paste() {
    const char* kind = Fl::event_clipboard_type();
    if (kind && std::strcmp(kind, Fl::clipboard_image) == 0) return 0;  // FLTK frees the picture
    if (!Fl::event_text() || Fl::event_length() <= 0) return 1;
    std::string_view text(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!text.empty()) replace(position(), mark(), text.data(), static_cast<int>(text.size()));
    return 1;
}
