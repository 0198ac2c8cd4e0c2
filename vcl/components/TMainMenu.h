#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Accessible.h"
#include "MenuKeyboard.h"
#include "TComponent.h"

class Fl_Menu_Bar;
class MenuBarWidget;
struct Fl_Menu_Item;
struct Fl_Multi_Label;
class TForm;
class TMenuItem;

// A form's menu bar. Its top-level items stand on the bar; a click on one without sub-items
// acts at once, a click on one with sub-items drops them down. The keyboard reaches it too (F10 or
// Alt, see MenuKeyboard). Items show no hints. To assistive technologies it is a menu bar holding
// its items; the item the keyboard highlights has the focus.
class TMainMenu : public TComponent, public Accessible {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    void Add(TMenuItem& item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Chooses the item through the menu bar widget, exactly as a click of the user's does
    // (the bar's callback then runs the item's Click).
    void Pick(const TMenuItem& item);

    Fl_Menu_Bar* Widget() const;
    MenuKeyboard& Keyboard() { return keyboard_; }
    // The FLTK entries as shown now, for tests that look at the bar.
    const std::vector<Fl_Menu_Item>& Entries() const { return entries_; }

    // Rebuilds the bar's entries from the items; items call it when they change.
    void Rebuild();

    // Takes the menu from one density to another, m / d times the size: its text and its
    // items' glyphs (the form sizes the bar).
    void ChangeScale(int m, int d);

    // The form that shows the bar; the form sets it.
    void SetForm(TForm* form) { form_ = form; }
    TForm* Form() const { return form_; }
    // Whether the item stands on the bar, or in the list dropped now, and is highlighted there;
    // where it is on the screen.
    bool ItemShowing(const TMenuItem& item) const;
    bool ItemHighlighted(const TMenuItem& item) const;
    bool ItemDropped(const TMenuItem& item) const;
    AccessibleRect ItemExtents(const TMenuItem& item) const;

    AccessibleRole Role() const override { return AccessibleRole::MenuBar; }
    std::string AccessibleName() const override { return {}; }
    Accessible* AccessibleParent() const override;
    std::vector<Accessible*> AccessibleChildren() const override;
    unsigned States() const override;
    AccessibleRect ScreenExtents() const override;

private:
    void Append(TMenuItem& item);
    // Where the item stands: its index on the bar, and its row in that item's list (-1 on the bar).
    struct Place {
        int title = -1, row = -1;
    };
    Place PlaceOf(const TMenuItem& item) const;
    void HighlightChanged();

    std::unique_ptr<MenuBarWidget> bar_;
    MenuKeyboard keyboard_;
    std::vector<TMenuItem*> items_;
    std::vector<Fl_Menu_Item> entries_;
    std::deque<std::string> texts_;
    std::deque<Fl_Multi_Label> labels_;
    TForm* form_ = nullptr;
    std::vector<TMenuItem*> shownRows_;  // the rows of the list dropped now, as the sink last heard
};
