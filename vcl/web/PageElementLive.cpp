/*
 * Forwards each element operation to the page's script, which names an element by the number it
 * hands back when the element is made or the body is asked for. Names and values are copied into
 * null-terminated strings for the C calls. Events come back through PageElementEvent, which finds
 * the element's node in a registry by that number and runs the handler stored for the event's
 * type. Listen adds a node to the registry, and the destructor takes it out before it releases the
 * number.
 */
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "PageElement.h"

// The live page's elements, through the page's script (page.js), which keeps them by number.
extern "C" {
int page_element(const char* tag, const char* id);
int page_body();
void page_release(int element);
void page_set_title(const char* title);
void page_set_viewport_width(int width);
double page_text_width(const char* font, const char* text);
void page_bounds(int element, int* rect);
void page_set_attribute(int element, const char* name, const char* value);
void page_remove_attribute(int element, const char* name);
void page_set_style(int element, const char* property, const char* value);
void page_set_text(int element, const char* text);
void page_insert(int parent, int child, int index);
void page_remove(int parent, int child);
void page_order(int parent, const int* children, int count);
char* page_property(int element, const char* name, int* length);
void page_set_property(int element, const char* name, const char* value);
void page_call(int element, const char* method);
void page_behave(int element, const char* behaviour);
void page_listen(int element, const char* type);
}

// number is the script's handle for the element; handlers holds one handler per event type, looked
// up by the type's text without building a string.
struct PageElement::Node {
    int number = 0;
    std::map<std::string, Handler, std::less<>> handlers;
};

namespace {

// The nodes of the elements that listen, by the element's number; kept until the program's end,
// after whatever destroys the elements then.
std::map<int, PageElement::Node*>& Listening() {
    static auto& listening = *new std::map<int, PageElement::Node*>;
    return listening;
}

// A string_view need not end in a null character, so each argument is copied into a std::string
// whose c_str() the C calls can read.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

// The page's script calls this for each event an element listens to.
extern "C" EMSCRIPTEN_KEEPALIVE void PageElementEvent(int element, const char* type, const char* detail) {
    const auto node = Listening().find(element);
    // An event for an element that has stopped listening, or that was destroyed, is dropped here.
    if (node == Listening().end()) return;
    const auto handler = node->second->handlers.find(std::string_view(type));
    // A type with no handler on this node is dropped as well.
    if (handler == node->second->handlers.end()) return;
    try {
        // A copy: the handler may replace itself, or destroy the element.
        const PageElement::Handler call = handler->second;
        call(detail);
    } catch (const std::exception& error) {
        // The toolkit reports what a command raises; nothing else should come this far.
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "an error no one reported\n");
    }
}

PageElement::PageElement(std::string_view tag, std::string_view kind)
    : id_(NextId(kind)), node_(std::make_unique<Node>()) {
    // The id passed is the one NextId just made, so elements get the same ids, in the same order,
    // as on the build machine.
    node_->number = page_element(Text(tag).c_str(), id_.c_str());
}

PageElement::PageElement(BodyTag) : node_(std::make_unique<Node>()) { node_->number = page_body(); }

PageElement::~PageElement() {
    // The node leaves the registry before its number is released, so a later event for that number
    // finds nothing instead of a freed node.
    Listening().erase(node_->number);
    page_release(node_->number);
}

PageElement& PageElement::Body() {
    // Never deleted, so the body's number is not released when static objects are destroyed at
    // exit.
    static PageElement& body = *new PageElement(BodyTag{});  // the page's as long as it lives
    return body;
}

void PageElement::SetTitle(std::string_view title) { page_set_title(Text(title).c_str()); }

void PageElement::SetViewportWidth(int width) { page_set_viewport_width(width); }

double PageElement::TextWidth(std::string_view font, std::string_view text) {
    return page_text_width(Text(font).c_str(), Text(text).c_str());
}

void PageElement::SetAttribute(std::string_view name, std::string_view value) {
    page_set_attribute(node_->number, Text(name).c_str(), Text(value).c_str());
}

void PageElement::RemoveAttribute(std::string_view name) { page_remove_attribute(node_->number, Text(name).c_str()); }

void PageElement::SetStyle(std::string_view property, std::string_view value) {
    page_set_style(node_->number, Text(property).c_str(), Text(value).c_str());
}

void PageElement::SetText(std::string_view text) { page_set_text(node_->number, Text(text).c_str()); }

void PageElement::Insert(PageElement& child, int index) { page_insert(node_->number, child.node_->number, index); }

void PageElement::Remove(PageElement& child) { page_remove(node_->number, child.node_->number); }

void PageElement::Order(const std::vector<PageElement*>& children) {
    std::vector<int> numbers;
    numbers.reserve(children.size());
    // The script knows elements only by number, so the pointers are turned into their numbers in
    // the same order.
    for (const PageElement* child : children) numbers.push_back(child->node_->number);
    page_order(node_->number, numbers.data(), static_cast<int>(numbers.size()));
}

std::string PageElement::Property(std::string_view name) const {
    int length = 0;  // the text may hold a null character
    char* value = page_property(node_->number, Text(name).c_str(), &length);
    // The length the script reports bounds the text, not a terminating null, so embedded null
    // characters are kept.
    std::string text(value, static_cast<std::size_t>(length));
    // The caller owns the buffer the script returns, and it is freed here once it has been copied.
    std::free(value);
    return text;
}

void PageElement::SetProperty(std::string_view name, std::string_view value) {
    page_set_property(node_->number, Text(name).c_str(), Text(value).c_str());
}

void PageElement::Call(std::string_view method) { page_call(node_->number, Text(method).c_str()); }

ScreenRect PageElement::Bounds() const {
    // Zeroed, so fields the script does not fill read 0. They are taken as x, y, width and height,
    // in ScreenRect's order.
    int rect[4] = {};
    page_bounds(node_->number, rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

void PageElement::Behave(std::string_view behaviour) { page_behave(node_->number, Text(behaviour).c_str()); }

void PageElement::Listen(std::string_view type, const Handler& handler) {
    // Only the first handler for a type asks the script to listen; a later one just replaces the
    // stored handler.
    const bool first = node_->handlers.find(type) == node_->handlers.end();
    node_->handlers[std::string(type)] = handler;
    // The registry points at the node that node_ owns, which stays put for the element's life; the
    // destructor removes it.
    Listening()[node_->number] = node_.get();
    if (first) page_listen(node_->number, Text(type).c_str());
}
