/*
 * Each form is a root element, hidden until Show, appended to the page's body and registered by
 * its id so that WithId finds it. The root holds the client area and, first, a menu bar element it
 * borrows from the WebMenu. controls_ keeps the z-order, which Stack writes as z-index. Arrange
 * puts the controls' elements in reading order after every insert, removal or placement. ShowSize
 * rewrites all sizes together because the root's height adds the bar's.
 */
#include "WebForm.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <string>

#include "ReadingOrder.h"
#include "WebControl.h"
#include "WebCursor.h"
#include "WebLoop.h"
#include "WebMenu.h"

namespace {
// The room the page leaves round a form on each side; a phone lays the page out that much wider.
constexpr int kPageMargin = 8;

// Kept until the program's end, after whatever destroys the forms then.
std::map<std::string, WebForm*, std::less<>>& Forms() {
    static auto& forms = *new std::map<std::string, WebForm*, std::less<>>;
    return forms;
}
}  // namespace

WebForm::WebForm(FormPeerEvents& events) : events_(events), root_("div", "form"), client_("div", "client") {
    root_.SetAttribute("class", "form");
    root_.SetAttribute("role", "main");
    root_.SetAttribute("hidden", "");
    client_.SetAttribute("class", "client");
    root_.Insert(client_, INT_MAX);
    root_.Listen("drawn", [this](const std::string&) { events_.Drawn(); });
    PageElement::Body().Insert(root_, INT_MAX);
    Forms()[root_.Id()] = this;
}

WebForm::~WebForm() {
    // Each control's placement callback, set in InsertControl, captures this; clearing it stops a
    // control that is placed later from calling Arrange on a destroyed form.
    for (PageControl* control : controls_) control->WhenPlaced(nullptr);  // they may outlive the form
    Forms().erase(root_.Id());
}

WebForm* WebForm::WithId(std::string_view id) {
    // The map's std::less<> comparator finds a string_view key without building a std::string.
    const auto found = Forms().find(id);
    return found == Forms().end() ? nullptr : found->second;
}

void WebForm::SetCaption(const std::string& caption) {
    PageElement::SetTitle(caption);
    root_.SetAttribute("aria-label", caption);
}

void WebForm::SetColor(TColor color) { client_.SetStyle("background-color", CssColor(color)); }

ScreenPoint WebForm::FrameCorner() const {
    const ScreenRect bounds = root_.Bounds();
    return {bounds.x, bounds.y};
}

void WebForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    ShowSize();
}

void WebForm::ShowSize() {
    // The root holds the bar and the client together: a 300 by 200 client under a 20-pixel bar
    // gives a 300 by 220 root, and a viewport width of 300 + 2 * 8 = 316.
    root_.SetStyle("width", Px(clientWidth_));
    root_.SetStyle("height", Px(clientHeight_ + barHeight_));
    client_.SetStyle("height", Px(clientHeight_));
    PageElement::SetViewportWidth(clientWidth_ + 2 * kPageMargin);
}

void WebForm::SetMenu(MenuPeer* menu, int barHeight) {
    if (bar_) root_.Remove(*bar_);
    // The bar element belongs to the WebMenu. With no menu the bar's height counts as 0 whatever
    // barHeight says, and a new bar goes in at index 0, above the client area.
    bar_ = menu ? &static_cast<WebMenu*>(menu)->Element() : nullptr;
    barHeight_ = bar_ ? barHeight : 0;
    if (bar_) {
        bar_->SetStyle("height", Px(barHeight_));
        root_.Insert(*bar_, 0);
    }
    ShowSize();
}

void WebForm::InsertControl(ControlPeer& control, int index) {
    auto& page = dynamic_cast<PageControl&>(control);
    // Erasing first makes a repeated insert a move, not a duplicate. The index is then clamped to
    // the remaining count, so with three other controls -1 puts it first and 7 puts it last.
    std::erase(controls_, &page);
    const auto at = std::clamp(index, 0, static_cast<int>(controls_.size()));
    controls_.insert(controls_.begin() + at, &page);
    page.WhenPlaced([this] { Arrange(); });
    Stack();
    Arrange();
}

void WebForm::RemoveControl(ControlPeer& control) {
    auto& page = dynamic_cast<PageControl&>(control);
    page.WhenPlaced(nullptr);
    client_.Remove(page.Element());
    std::erase(controls_, &page);
    Stack();
    Arrange();
}

void WebForm::Stack() {
    for (std::size_t z = 0; z < controls_.size(); ++z) controls_[z]->Element().SetStyle("z-index", std::to_string(z));
}

void WebForm::Arrange() {
    std::vector<PlacedControl> placed;
    for (const PageControl* control : controls_) placed.push_back({control->Control(), control->Place()});
    std::vector<PageElement*> order;
    for (const int index : ReadingOrder(placed))
        order.push_back(&controls_[static_cast<std::size_t>(index)]->Element());
    // Placement callbacks call Arrange on every move; the page's children are reordered only when
    // the reading order really changed.
    if (order == arranged_) return;
    client_.Order(order);
    arranged_ = order;
}

void WebForm::ShowCursor(TCursor cursor, const CursorPeer* drawn) {
    client_.SetStyle("cursor", drawn ? static_cast<const WebCursor*>(drawn)->Css() : CssCursor(cursor));
}

void WebForm::Show() {
    Arrange();  // the controls name each other by now
    for (PageControl* control : controls_) control->Describe();
    visible_ = true;
    root_.RemoveAttribute("hidden");
    root_.Behave("drawn");  // its event comes once the browser has painted the form
}

void WebForm::Hide() {
    // Hiding a form that is already hidden sends no second FormHidden.
    if (!visible_) return;
    visible_ = false;
    root_.SetAttribute("hidden", "");
    if (LoopEvents* events = PageLoopEvents()) events->FormHidden();
}

AccessibleRect WebForm::ScreenExtents() const {
    const ScreenRect bounds = root_.Bounds();
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

ScreenPoint WebForm::PointerAt(int x, int y) {
    const ScreenRect client = client_.Bounds();
    // In client coordinates, a client area at (10, 30) turns a pointer at (15, 25) into (5, -5),
    // which is over the menu bar.
    const ScreenPoint at{x - client.x, y - client.y};
    events_.PointerMovedTo(at.x, at.y);
    return at;
}
