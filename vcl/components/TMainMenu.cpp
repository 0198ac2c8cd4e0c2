#include "TMainMenu.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Multi_Label.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include "ComponentClass.h"
#include "Exception.h"
#include "FlColor.h"
#include "FlFont.h"
#include "FltkInternals.h"
#include "MenuBarWidget.h"
#include "MulDiv.h"
#include "TApplication.h"
#include "TControl.h"
#include "TForm.h"
#include "TMenuItem.h"

namespace {
// A handler's error must not unwind through FLTK's event handling: it is reported here, as the
// toolkit reports every error of an event, and the loop goes on.
void ItemChosen(Fl_Widget*, void* item) {
    try {
        static_cast<TMenuItem*>(item)->Click();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}
}  // namespace

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), bar_(std::make_unique<MenuBarWidget>()), keyboard_(*bar_) {
    if (bar_->parent()) bar_->parent()->remove(bar_.get());
    bar_->box(FL_FLAT_BOX);
    bar_->down_box(FL_THIN_DOWN_BOX);
    bar_->color(MenuFaceColor());
    bar_->selection_color(MenuSelectionColor());
    bar_->textfont(ToFlFont(TFont{}));
    bar_->textsize(ToFlFontSize(TFont{}));
    bar_->clear_visible_focus();
    bar_->OnHighlightChanged = [this] { HighlightChanged(); };
    Rebuild();
}

TMainMenu::~TMainMenu() {
    if (bar_->parent()) bar_->parent()->remove(bar_.get());
    bar_->menu(nullptr);
}

Fl_Menu_Bar* TMainMenu::Widget() const { return bar_.get(); }

void TMainMenu::Add(TMenuItem& item) {
    items_.push_back(&item);
    item.AttachTo(this);
    Rebuild();
}

void TMainMenu::Rebuild() {
    entries_.clear();
    texts_.clear();
    labels_.clear();
    // Entries are counted first so that the vector never moves while the bar points into it.
    std::size_t count = 1;
    auto countItems = [&count](auto& self, const std::vector<TMenuItem*>& items) -> void {
        for (const TMenuItem* i : items) {
            ++count;
            if (!i->Items().empty()) count += 1, self(self, i->Items());
        }
    };
    countItems(countItems, items_);
    entries_.reserve(count);
    for (TMenuItem* item : items_) Append(*item);
    entries_.push_back(Fl_Menu_Item{});
    bar_->menu(entries_.data());
}

void TMainMenu::Append(TMenuItem& item) {
    Fl_Menu_Item entry{};
    // With a glyph, the caption stands to its right after a space.
    std::string& text = texts_.emplace_back(item.Bitmap().Empty() ? "" : " ");
    text.append(item.Caption());
    entry.text = texts_.back().c_str();
    entry.labeltype_ = FL_NORMAL_LABEL;
    if (item.Items().empty()) {
        entry.callback_ = ItemChosen;
        entry.user_data_ = &item;
    } else {
        entry.flags = FL_SUBMENU;
    }
    if (!item.Bitmap().Empty()) {
        LabelWithImage(entry, labels_.emplace_back(), *item.Bitmap().Image(), texts_.back().c_str());
    }
    entries_.push_back(entry);
    if (!item.Items().empty()) {
        for (TMenuItem* sub : item.Items()) Append(*sub);
        entries_.push_back(Fl_Menu_Item{});
    }
}

void TMainMenu::Pick(const TMenuItem& item) {
    for (const Fl_Menu_Item& entry : entries_)
        if (entry.user_data_ == &item) {
            bar_->picked(&entry);
            return;
        }
    throw Exception("Пункт меню «" + item.Name() + "» не выбирается");
}

void TMainMenu::ChangeScale(int m, int d) {
    bar_->textsize(MulDiv(bar_->textsize(), m, d));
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

TMainMenu::Place TMainMenu::PlaceOf(const TMenuItem& item) const {
    for (std::size_t title = 0; title < items_.size(); ++title) {
        if (items_[title] == &item) return {static_cast<int>(title), -1};
        const std::vector<TMenuItem*>& rows = items_[title]->Items();
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == &item) return {static_cast<int>(title), static_cast<int>(row)};
    }
    return {};
}

bool TMainMenu::ItemDropped(const TMenuItem& item) const {
    const Place place = PlaceOf(item);
    return place.title >= 0 && place.row < 0 && place.title == bar_->Highlighted() && bar_->HighlightedRow() >= 0;
}

bool TMainMenu::ItemShowing(const TMenuItem& item) const {
    if (!form_ || !form_->Showing()) return false;
    const Place place = PlaceOf(item);
    if (place.row < 0) return place.title >= 0;
    return place.title == bar_->Highlighted() && bar_->HighlightedRow() >= 0;
}

bool TMainMenu::ItemHighlighted(const TMenuItem& item) const {
    const Place place = PlaceOf(item);
    if (place.title < 0 || place.title != bar_->Highlighted()) return false;
    return place.row == bar_->HighlightedRow();
}

AccessibleRect TMainMenu::ItemExtents(const TMenuItem& item) const {
    const Place place = PlaceOf(item);
    const Fl_Window* window = bar_->window();
    if (place.title < 0 || !window) return {};
    const MenuBarWidget::Box box = place.row < 0 ? bar_->TitleBox(place.title) : bar_->RowBox(place.title, place.row);
    return {window->x() + box.x, window->y() + box.y, box.w, box.h};
}

Accessible* TMainMenu::AccessibleParent() const { return form_; }

std::vector<Accessible*> TMainMenu::AccessibleChildren() const { return {items_.begin(), items_.end()}; }

unsigned TMainMenu::States() const {
    unsigned states = AccessibleState::Enabled | AccessibleState::Visible;
    if (form_ && form_->Showing()) states |= AccessibleState::Showing;
    return states;
}

AccessibleRect TMainMenu::ScreenExtents() const {
    const Fl_Window* window = bar_->window();
    if (!window) return {};
    return {window->x() + bar_->x(), window->y() + bar_->y(), bar_->w(), bar_->h()};
}

// The keyboard moved in the bar: the highlighted item has the focus, and the control that has the
// keyboard gets it back when the bar is left. A dropped list's rows show while it is open.
void TMainMenu::HighlightChanged() {
    AccessibleSink* sink = AccessibilitySink();
    if (!sink) return;
    std::vector<TMenuItem*> rows;
    if (const int title = bar_->Highlighted(); title >= 0 && bar_->HighlightedRow() >= 0)
        rows = items_[static_cast<std::size_t>(title)]->Items();
    if (rows != shownRows_) {
        for (TMenuItem* row : shownRows_) sink->ShowingChanged(*row, false);
        for (TMenuItem* row : rows) sink->ShowingChanged(*row, true);
        shownRows_ = rows;
    }
    const int title = bar_->Highlighted();
    if (title >= 0) {
        TMenuItem& item = *items_[static_cast<std::size_t>(title)];
        const int row = bar_->HighlightedRow();
        sink->FocusChanged(row >= 0 && static_cast<std::size_t>(row) < item.Items().size()
                               ? *item.Items()[static_cast<std::size_t>(row)]
                               : static_cast<Accessible&>(item));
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
