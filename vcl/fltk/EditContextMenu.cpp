/*
 * Builds the entry box's context menu afresh on each opening from a fixed table. Items that CanAct
 * rejects are greyed, and the menu pops up styled by a detached Fl_Menu_Button. The chosen entry's
 * index maps back to the table's command.
 */
#include "EditContextMenu.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Button.H>

#include <array>

namespace {
struct MenuItem {
    EditCommand command;
    const char* text;
    bool lineBelow;
};

// The table's order and count must match EditCommand's, since a chosen entry is mapped back by
// index. The divider flags draw lines after Undo and Delete.
constexpr std::array<MenuItem, 6> kItems = {{
    {EditCommand::Undo, "Отменить", true},
    {EditCommand::Cut, "Вырезать", false},
    {EditCommand::Copy, "Копировать", false},
    {EditCommand::Paste, "Вставить", false},
    {EditCommand::Delete, "Удалить", true},
    {EditCommand::SelectAll, "Выделить все", false},
}};
}  // namespace

bool CanAct(EditCommand command, const EditState& state) {
    switch (command) {
    case EditCommand::Undo: return state.canUndo;
    case EditCommand::Cut:
    case EditCommand::Copy:
    case EditCommand::Delete: return state.hasSelection;
    case EditCommand::Paste: return state.clipboardHasText;
    case EditCommand::SelectAll: return !state.wholeTextSelected;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

EditContextMenu::EditContextMenu(Fl_Color face, Fl_Color selection)
    : look_(std::make_unique<Fl_Menu_Button>(0, 0, 0, 0)) {
    // A new widget joins any group still open. Removing it keeps that group from deleting what the
    // unique_ptr owns.
    if (look_->parent()) look_->parent()->remove(look_.get());
    look_->color(face);
    look_->selection_color(selection);
    look_->down_box(FL_FLAT_BOX);
}

EditContextMenu::~EditContextMenu() = default;

std::optional<EditCommand> EditContextMenu::Choose(int x, int y, const EditState& state, Fl_Font font,
                                                   Fl_Fontsize size) {
    // Rebuilt on each opening, so changes to the state since the last showing show.
    entries_.clear();
    for (const MenuItem& item : kItems) {
        Fl_Menu_Item entry{};
        entry.text = item.text;
        entry.flags = (item.lineBelow ? FL_MENU_DIVIDER : 0) | (CanAct(item.command, state) ? 0 : FL_MENU_INACTIVE);
        entries_.push_back(entry);
    }
    // The zeroed item ends the array for FLTK.
    entries_.push_back(Fl_Menu_Item{});
    look_->textfont(font);
    look_->textsize(size);
    const Fl_Menu_Item* chosen = entries_.front().popup(x, y, nullptr, nullptr, look_.get());
    if (!chosen) return std::nullopt;
    // The pointer difference is the table index, for example "Копировать" at 2 gives Copy.
    // Inactive items and the terminator are never returned.
    return kItems.at(static_cast<std::size_t>(chosen - entries_.data())).command;
}
