#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Accessible.h"
#include "ControlPeer.h"
#include "PageElement.h"
#include "WebStyle.h"

// What a form asks of its controls' peers: the element that shows the control, where the control
// lies in the client area, and what it is to assistive technologies, written into the page's
// semantics once its form opens, when every control and its relations exist. The form hears each
// time a control is placed anew.
class PageControl {
public:
    virtual PageElement& Element() = 0;
    virtual AccessibleRect Place() const = 0;
    virtual const Accessible* Control() const = 0;
    virtual void Describe() = 0;

    void WhenPlaced(std::function<void()> placed) { placed_ = std::move(placed); }

protected:
    ~PageControl() = default;
    void Placed() const {
        if (placed_) placed_();
    }

private:
    std::function<void()> placed_;
};

// The page's element for a control that the form's element places where the toolkit puts it.
PageElement* ElementOf(const Accessible* control);

// A control's peer in the page: an element of its own, placed in its form's client area.
template <class Peer>
class WebControl : public Peer, public PageControl {
public:
    WebControl(std::string_view tag, std::string_view kind) : element_(tag, kind) {
        element_.SetAttribute("class", kind);
    }
    ~WebControl() override { Forget(); }

    PageElement& Element() override { return element_; }
    const PageElement& Element() const { return element_; }

    void SetBounds(int left, int top, int width, int height) override {
        place_ = {left, top, width, height};
        element_.SetStyle("left", Px(left));
        element_.SetStyle("top", Px(top));
        SetSize(width, height);
        Placed();
    }
    AccessibleRect Place() const override { return place_; }
    const Accessible* Control() const override { return control_; }
    void SetVisible(bool visible) override {
        if (visible)
            element_.RemoveAttribute("hidden");
        else
            element_.SetAttribute("hidden", "");
    }
    AccessibleRect ScreenExtents() const override {
        const ScreenRect bounds = element_.Bounds();
        return {bounds.x, bounds.y, bounds.w, bounds.h};
    }
    void DescribedBy(const Accessible& control) override {
        control_ = &control;
        Remember();
    }

    // The semantics every control has: what its hint says of it, where that is more than its name.
    void Describe() override {
        if (!control_) return;
        const std::string hint = control_->AccessibleDescription();
        if (!hint.empty() && hint != control_->AccessibleName()) element_.SetAttribute("aria-description", hint);
    }

protected:
    virtual void SetSize(int width, int height) {
        element_.SetStyle("width", Px(width));
        element_.SetStyle("height", Px(height));
    }

private:
    void Remember();
    void Forget();

    PageElement element_;
    AccessibleRect place_;
    const Accessible* control_ = nullptr;
};

// The registry of the controls' elements, for the relations between them.
void RememberElement(const Accessible& control, PageElement& element);
void ForgetElement(const Accessible& control);

template <class Peer>
void WebControl<Peer>::Remember() {
    RememberElement(*control_, element_);
}

template <class Peer>
void WebControl<Peer>::Forget() {
    if (control_) ForgetElement(*control_);
}
