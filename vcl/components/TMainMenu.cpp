#include "TMainMenu.h"

#include "ComponentClass.h"
#include "Exception.h"
#include "MulDiv.h"
#include "TApplication.h"
#include "TControl.h"
#include "TForm.h"
#include "TMenuItem.h"
#include "WidgetSet.h"

namespace {
MenuEntry EntryOf(const TMenuItem& item) {
    MenuEntry entry{item.Caption(), item.Bitmap().Empty() ? nullptr : &item.Bitmap(), {}};
    for (const TMenuItem* sub : item.Items()) entry.items.push_back(EntryOf(*sub));
    return entry;
}
}  // namespace

// The peer tells the menu what the user chose through MenuPeerEvents, which the menu is.
TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), peer_(widget_set::NewMenu(*this)) {
    peer_->SetFont(font_);
}

// A menu that goes leaves its form's window first.
TMainMenu::~TMainMenu() {
    if (form_) form_->SetMenu(nullptr);
}

void TMainMenu::Add(TMenuItem& item) {
    items_.push_back(&item);
    item.AttachTo(this);
    Rebuild();
}

void TMainMenu::Rebuild() {
    std::vector<MenuEntry> entries;
    for (const TMenuItem* item : items_) entries.push_back(EntryOf(*item));
    peer_->SetEntries(entries);
}

void TMainMenu::Pick(const TMenuItem& item) {
    const MenuPlace place = PlaceOf(item);
    if (place.title < 0 || !item.Items().empty()) throw Exception("Пункт меню «" + item.Name() + "» не выбирается");
    peer_->Pick(place);
}

// A handler's error must not unwind through the platform's event handling: it is reported here, as
// the toolkit reports every error of an event, and the loop goes on.
void TMainMenu::Chosen(MenuPlace place) {
    TMenuItem* item = ItemAt(place);
    if (!item) return;
    try {
        item->Click();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

void TMainMenu::ChangeScale(int m, int d) {
    font_.Height = MulDiv(font_.Height, m, d);
    peer_->SetFont(font_);
    const auto scaleGlyphs = [m, d](auto& self, const std::vector<TMenuItem*>& items) -> void {
        for (TMenuItem* item : items) {
            const TPicture& glyph = item->Bitmap();
            if (!glyph.Empty())
                item->SetBitmap(glyph.Scaled(MulDiv(glyph.Width(), m, d), MulDiv(glyph.Height(), m, d)));
            self(self, item->Items());
        }
    };
    scaleGlyphs(scaleGlyphs, items_);
    Rebuild();
}

MenuPlace TMainMenu::PlaceOf(const TMenuItem& item) const {
    for (std::size_t title = 0; title < items_.size(); ++title) {
        if (items_[title] == &item) return {static_cast<int>(title), -1};
        const std::vector<TMenuItem*>& rows = items_[title]->Items();
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == &item) return {static_cast<int>(title), static_cast<int>(row)};
    }
    return {};
}

TMenuItem* TMainMenu::ItemAt(MenuPlace place) const {
    if (place.title < 0 || static_cast<std::size_t>(place.title) >= items_.size()) return nullptr;
    TMenuItem* title = items_[static_cast<std::size_t>(place.title)];
    if (place.row < 0) return title;
    const std::vector<TMenuItem*>& rows = title->Items();
    return static_cast<std::size_t>(place.row) < rows.size() ? rows[static_cast<std::size_t>(place.row)] : nullptr;
}

bool TMainMenu::ItemDropped(const TMenuItem& item) const {
    const MenuPlace place = PlaceOf(item);
    return place.title >= 0 && place.row < 0 && place.title == peer_->DroppedTitle();
}

bool TMainMenu::ItemShowing(const TMenuItem& item) const {
    if (!form_ || !form_->Showing()) return false;
    const MenuPlace place = PlaceOf(item);
    if (place.row < 0) return place.title >= 0;
    return place.title == peer_->DroppedTitle();
}

bool TMainMenu::ItemHighlighted(const TMenuItem& item) const {
    const MenuPlace place = PlaceOf(item);
    return place.title >= 0 && place == peer_->Highlighted();
}

AccessibleRect TMainMenu::ItemExtents(const TMenuItem& item) const { return peer_->ItemExtents(PlaceOf(item)); }

Accessible* TMainMenu::AccessibleParent() const { return form_; }

std::vector<Accessible*> TMainMenu::AccessibleChildren() const { return {items_.begin(), items_.end()}; }

unsigned TMainMenu::States() const {
    unsigned states = AccessibleState::Enabled | AccessibleState::Visible;
    if (form_ && form_->Showing()) states |= AccessibleState::Showing;
    return states;
}

AccessibleRect TMainMenu::ScreenExtents() const { return peer_->ScreenExtents(); }

// The keyboard or the pointer moved in the bar: the highlighted item has the focus, and the control
// that has the keyboard gets it back when the bar is left. A list's rows show while it is dropped.
void TMainMenu::HighlightChanged() {
    AccessibleSink* sink = AccessibilitySink();
    if (!sink) return;
    const MenuPlace highlighted = peer_->Highlighted();
    std::vector<TMenuItem*> rows;
    if (TMenuItem* title = ItemAt({peer_->DroppedTitle(), -1})) rows = title->Items();
    if (rows != shownRows_) {
        for (TMenuItem* row : shownRows_) sink->ShowingChanged(*row, false);
        for (TMenuItem* row : rows) sink->ShowingChanged(*row, true);
        shownRows_ = rows;
    }
    if (TMenuItem* title = ItemAt({highlighted.title, -1})) {
        TMenuItem* row = ItemAt(highlighted);
        sink->FocusChanged(row ? static_cast<Accessible&>(*row) : static_cast<Accessible&>(*title));
        return;
    }
    if (!form_) return;
    for (TControl* c : form_->Controls())
        if (c->States() & AccessibleState::Focused) sink->FocusChanged(*c);
}

namespace {
// A menu stands directly in its form's block; its items stand in its own.
[[maybe_unused]] const TComponentClass& mainMenuClass =
    RegisterClass(ClassOf<TMainMenu, TComponent>("TMainMenu").Creatable());
}  // namespace
