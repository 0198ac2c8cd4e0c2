#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Accessible.h"
#include "Font.h"
#include "MenuPeer.h"
#include "TComponent.h"

class TForm;
class TMenuItem;

// A form's menu bar. Its top-level items stand on the bar; a click on one without sub-items
// acts at once, a click on one with sub-items drops them down. The keyboard reaches it too, as the
// platform's menu bar has it. Items show no hints. To assistive technologies it is a menu bar
// holding its items; the item the keyboard highlights has the focus.
class TMainMenu : public TComponent, public Accessible, private MenuPeerEvents {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    void Add(TMenuItem& item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Chooses the item as a click of the user's does: through the platform's menu bar, which then
    // runs the item's Click.
    void Pick(const TMenuItem& item);

    // What shows the bar on the screen.
    MenuPeer& Peer() const { return *peer_; }

    // Shows the items anew; items call it when they change.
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
    MenuPlace PlaceOf(const TMenuItem& item) const;
    TMenuItem* ItemAt(MenuPlace place) const;
    void Chosen(MenuPlace place) override;
    void HighlightChanged() override;

    std::unique_ptr<MenuPeer> peer_;
    TFont font_;
    std::vector<TMenuItem*> items_;
    TForm* form_ = nullptr;
    std::vector<TMenuItem*> shownRows_;  // the rows of the list dropped now, as the sink last heard
};
