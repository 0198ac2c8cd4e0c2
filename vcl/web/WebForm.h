#pragma once

#include <string_view>
#include <vector>

#include "FormPeer.h"
#include "PageElement.h"

class PageControl;

// A form in the page: an element of the page's body holding the menu bar at its top and the client
// area below it, with the controls in z-order, each placed in client coordinates. The page is the
// frame: it places the form (centred at the top; a phone's browser scales the page to fit the form's
// width) and titles itself with the form's caption. The form is the page's main content, named by
// its caption. When it shows, its controls' semantics are written into the page, and it tells of
// its first drawing once the browser has painted it. The controls' elements lie in the client area
// in the order a reader reads them (ReadingOrder.h), which is what screen readers go through; each
// is drawn over or under the others by its place in the z-order.
class WebForm : public FormPeer {
public:
    explicit WebForm(FormPeerEvents& events);
    ~WebForm() override;

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    // The page's icons are declared in its head.
    void SetIcon(const TPicture& /*icon*/) override {}

    // Where the form lies in the page's viewport; the page places it, wherever it was designed.
    ScreenPoint FrameCorner() const override;
    void MoveFrameTo(int /*left*/, int /*top*/) override {}
    void SetClientSize(int width, int height) override;
    void SetMenu(MenuPeer* menu, int barHeight) override;

    void InsertControl(ControlPeer& control, int index) override;
    void RemoveControl(ControlPeer& control) override;
    void ShowCursor(TCursor cursor, const CursorPeer* drawn) override;

    void Show() override;
    void Hide() override;
    bool Visible() const override { return visible_; }
    bool Showing() const override { return visible_; }
    AccessibleRect ScreenExtents() const override;

    // The form whose element has that id, or null.
    static WebForm* WithId(std::string_view id);
    // The pointer is at x, y of the viewport, over the form: the form's cursor follows it. Returns
    // where that is in the client area (y below 0 over the menu bar).
    ScreenPoint PointerAt(int x, int y);

private:
    void ShowSize();
    // Draws each control's element over those before it in the z-order, wherever it lies in the page.
    void Stack();
    // Puts the controls' elements in reading order, where it changed.
    void Arrange();

    FormPeerEvents& events_;
    PageElement root_;
    PageElement client_;
    PageElement* bar_ = nullptr;
    int clientWidth_ = 0, clientHeight_ = 0, barHeight_ = 0;
    std::vector<PageControl*> controls_;  // in z-order
    std::vector<PageElement*> arranged_;
    bool visible_ = false;
};
