#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenPlacement.h"

// One element of the page, as the widget set's peers build and change it. In the browser it is the
// live page's own (PageElementLive.cpp): an element that the page's HTML already has under the same
// id is taken as it is, so that the form the HTML drew is the one the program goes on with. On the
// build machine it is a page kept in memory (PageElementWritten.cpp), from which the page's HTML and
// its form's style sheet are written when the program ends: the same peers make both, so that the
// drawing and the program cannot disagree. An element leaves the page when it is destroyed.
class PageElement {
public:
    // A new element of the kind of thing it shows ("label", "menu-item"), not yet in the page; or
    // the page's own of the id it is given, where it has one. Ids count the elements of each kind
    // in the order they are made ("label-3"), which is the same wherever the program runs.
    PageElement(std::string_view tag, std::string_view kind);
    ~PageElement();
    PageElement(const PageElement&) = delete;
    PageElement& operator=(const PageElement&) = delete;

    // The page's body, which holds the forms.
    static PageElement& Body();
    // The page's title, as the browser's tab and window show it.
    static void SetTitle(std::string_view title);
    // The width a phone's browser lays the page out in, scaling it to fit its screen.
    static void SetViewportWidth(int width);
    // The width `text` takes on one line in `font` (the CSS shorthand), in CSS pixels, which the
    // browser lays text out in fractions of; 0 on the build machine, where the browser's own layout
    // sizes the text.
    static double TextWidth(std::string_view font, std::string_view text);

    const std::string& Id() const { return id_; }

    void SetAttribute(std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view name);
    // A CSS property of the element's own ("left", "background-color"); an empty value removes it.
    // A removed property is the site's style sheet's again, which holds the written page's: what
    // comes and goes (an element shown and hidden) is an attribute, not a style.
    void SetStyle(std::string_view property, std::string_view value);
    // Its text, in place of what it holds.
    void SetText(std::string_view text);

    // Puts `child` among its children at `index` (at the end when beyond them), unless it is there
    // already: an element that moves loses the keyboard's focus. Or takes it out.
    void Insert(PageElement& child, int index);
    void Remove(PageElement& child);
    // Puts `children` among its children in this order (one not among them yet comes in), moving as
    // few as it can and never the one with the keyboard's focus; its other children stay as they are.
    void Order(const std::vector<PageElement*>& children);

    // A property of the live element's by its name ("value", "selectionStart"), as text; empty on
    // the build machine.
    std::string Property(std::string_view name) const;
    void SetProperty(std::string_view name, std::string_view value);
    // Calls a method of the live element's without arguments ("focus", "select", "showModal").
    void Call(std::string_view method);
    // Where the live element is in the page's viewport, in CSS pixels; nothing on the build machine.
    ScreenRect Bounds() const;
    // Gives the live element a behaviour of the page's script (page.js, Behaviours) by its name.
    void Behave(std::string_view behaviour);

    // Calls `handler` with the event's detail, as the page's script writes it (page.js), each time
    // the live element has the event `type`; a handler given again replaces the first.
    using Handler = std::function<void(const std::string& detail)>;
    void Listen(std::string_view type, const Handler& handler);

    // The page's own node, for the implementation.
    struct Node;

private:
    // "label-3": the third element of its kind.
    static std::string NextId(std::string_view kind);
    struct BodyTag {};
    explicit PageElement(BodyTag);

    std::string id_;
    std::unique_ptr<Node> node_;
};
