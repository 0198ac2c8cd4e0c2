/*
 * Menu items that form a tree under a TMainMenu. Each item records its parent item, and AttachTo
 * records the menu for its whole subtree; a change to the caption, glyph or sub-items asks that
 * menu to rebuild its bar. The layout reader places an item under a menu or another item through
 * SetParentComponent. Accessibility states and extents are asked of the menu, and an outside
 * action is queued to run as a menu pick.
 */
#include "TMenuItem.h"

#include "ComponentClass.h"
#include "ControlValues.h"
#include "Reader.h"
#include "TApplication.h"
#include "TMainMenu.h"

void TMenuItem::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed();
}

void TMenuItem::SetBitmap(TPicture bitmap) {
    bitmap_ = std::move(bitmap);
    Changed();
}

void TMenuItem::Add(TMenuItem& item) {
    items_.push_back(&item);
    item.parentItem_ = this;
    // The new item and its subtree take this item's menu, which stays null until this item is
    // itself added to a menu.
    item.AttachTo(menu_);
    Changed();
}

bool TMenuItem::SetParentComponent(TComponent& parent) {
    if (auto* menu = dynamic_cast<TMainMenu*>(&parent))
        menu->Add(*this);
    else if (auto* item = dynamic_cast<TMenuItem*>(&parent))
        item->Add(*this);
    else
        return false;
    return true;
}

void TMenuItem::Click() {
    if (onClick_) onClick_(this);
}

void TMenuItem::Changed() {
    if (menu_) menu_->Rebuild();
}

void TMenuItem::AttachTo(TMainMenu* menu) {
    menu_ = menu;
    for (TMenuItem* item : items_) item->AttachTo(menu);
}

Accessible* TMenuItem::AccessibleParent() const {
    if (parentItem_) return parentItem_;
    return menu_;
}

unsigned TMenuItem::States() const {
    unsigned states = AccessibleState::Enabled | AccessibleState::Selectable;
    // An item attached to no menu reports only Enabled and Selectable.
    if (!menu_) return states;
    if (menu_->ItemShowing(*this)) states |= AccessibleState::Visible | AccessibleState::Showing;
    if (menu_->ItemHighlighted(*this)) states |= AccessibleState::Focused | AccessibleState::Selected;
    if (!items_.empty()) states |= AccessibleState::Expandable;
    if (menu_->ItemDropped(*this)) states |= AccessibleState::Expanded;
    return states;
}

AccessibleRect TMenuItem::ScreenExtents() const { return menu_ ? menu_->ItemExtents(*this) : AccessibleRect{}; }

std::vector<std::string> TMenuItem::ActionNames() const {
    if (items_.empty()) return {"click"};
    return {};
}

// Chosen from outside, the item acts as a click on it does, once the call has returned; not while a
// modal box is open, nor while it is out of sight (a row of a list not dropped), nor once the
// program is ending.
bool TMenuItem::RequestAction(int index) {
    const auto acts = [this] {
        return menu_ && menu_->ItemShowing(*this) && !Application->ModalBoxOpen() && !Application->Terminating();
    };
    // Only action 0 of an item without sub-items is accepted, and only while it can act now.
    if (index != 0 || !items_.empty() || !acts()) return false;
    // The pick runs after this call returns; the captured lifetime and a second check skip it if
    // the item has gone or the conditions have changed meanwhile.
    Application->QueueAsyncCall([this, alive = Lifetime(), acts] {
        if (!alive.expired() && acts()) menu_->Pick(*this);
    });
    return true;
}

namespace {
[[maybe_unused]] const TComponentClass& menuItemClass = RegisterClass(
    ClassOf<TMenuItem, TComponent>("TMenuItem")
        .Creatable()
        .Property("Caption", &TMenuItem::SetCaption, StringValue)
        .Property("Bitmap", &TMenuItem::SetBitmap, PictureValue)
        .Property("OnClick", [](TMenuItem& item, const LayoutProperty& p, TReader& reader) {
            item.SetOnClick(reader.Handler(p));
        }));
}  // namespace
