#pragma once

#include <string>
#include <vector>

#include "Accessible.h"
#include "TComponent.h"
#include "TPicture.h"

class TMainMenu;

// One item of a menu: a caption with an optional glyph beside it, a click handler, and the
// items of its submenu. An item with sub-items opens them; one without acts when clicked. To
// assistive technologies an item with sub-items is a menu, one without a menu item whose action
// chooses it as a click does.
class TMenuItem : public TComponent, public Accessible {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}

    bool SetParentComponent(TComponent& parent) override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const TPicture& Bitmap() const { return bitmap_; }
    void SetBitmap(TPicture bitmap);
    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // The submenu. Items are owned by the form; the menu only links them.
    void Add(TMenuItem& item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // What a click on the item does: runs OnClick when there is one.
    void Click();

    AccessibleRole Role() const override { return items_.empty() ? AccessibleRole::MenuItem : AccessibleRole::Menu; }
    std::string AccessibleName() const override { return caption_; }
    Accessible* AccessibleParent() const override;
    std::vector<Accessible*> AccessibleChildren() const override { return {items_.begin(), items_.end()}; }
    unsigned States() const override;
    AccessibleRect ScreenExtents() const override;
    std::vector<std::string> ActionNames() const override;
    bool RequestAction(int index) override;

private:
    friend class TMainMenu;
    void Changed();
    void AttachTo(TMainMenu* menu);

    std::string caption_;
    TPicture bitmap_;
    TNotifyEvent onClick_;
    std::vector<TMenuItem*> items_;
    TMainMenu* menu_ = nullptr;
    TMenuItem* parentItem_ = nullptr;
};
