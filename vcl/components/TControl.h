#pragma once

#include <memory>
#include <string>

#include "Accessible.h"
#include "Colors.h"
#include "ControlPeer.h"
#include "Cursors.h"
#include "Font.h"
#include "TComponent.h"

class TForm;

// A visible control on a form. It keeps its properties and owns the peer that shows them, made by
// the platform's widget set; every property change reaches the peer at once. Positions are client coordinates of the
// form (below its menu bar). To assistive technologies it is a child of its form (see Accessible): by default named by
// its hint, or by the text of the control that labels it, and described by its hint.
class TControl : public TComponent, public Accessible {
public:
    ~TControl() override;

    bool SetParentComponent(TComponent& parent) override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // A control takes its form's font until it is given one of its own.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    // True: show the hint when the form shows hints; false: decide by ShowHint alone.
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parent);
    // Whether the control's hint shows when the mouse rests on it.
    bool HintShown() const;

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    TForm* Parent() const { return parent_; }
    // Puts the control on the form (or takes it off with null).
    void SetParent(TForm* form);

    // Windowed controls take the keyboard focus and lie above every drawn control.
    virtual bool IsWindowed() const { return false; }
    // Gives the control the keyboard focus, as the form does when it opens and on Tab.
    virtual void SetFocus();

    // Takes the control from one density to another, m / d times the size: its bounds, edge by
    // edge so that controls that touch still touch, and its own font (one taken from the form
    // scales with the form's).
    virtual void ChangeScale(int m, int d);

    // What shows the control on the screen.
    ControlPeer& Peer() const { return *peer_; }

    // How assistive technologies see the control. A control that is mere decoration is not there.
    virtual bool IsAccessible() const { return true; }
    AccessibleRole Role() const override { return role_; }
    void SetRole(AccessibleRole role) { role_ = role; }
    std::string AccessibleName() const override;
    std::string AccessibleDescription() const override { return hint_; }
    Accessible* AccessibleParent() const override;
    unsigned States() const override;
    Accessible* LabelledBy() const override { return labelledBy_; }
    void SetLabelledBy(TControl* label) { labelledBy_ = label; }
    AccessibleRect ScreenExtents() const override;
    bool Live() const override { return live_; }
    void SetLive(bool live) { live_ = live; }

    // The form calls these: its font changed; its window is about to open, so its text takes its size.
    void ParentFontChanged();
    virtual void DisplayReady() {}

protected:
    TControl(TComponent* owner, std::unique_ptr<ControlPeer> peer, AccessibleRole role);

    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    virtual void VisibleChanged() {}
    // The window is on the screen; or it is, or is opening, when text takes its size.
    bool Showing() const;
    bool OnScreenOrOpening() const;
    // A request from outside may act on the control now: it is visible on a shown form, no modal
    // box of another window is open, and the program is not ending.
    bool AcceptsRequests() const;

private:
    std::unique_ptr<ControlPeer> peer_;
    TForm* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    bool parentFont_ = true;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    AccessibleRole role_;
    TControl* labelledBy_ = nullptr;
    bool live_ = false;
};
