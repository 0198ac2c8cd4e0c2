/*
 * Keeps the page as a tree of nodes in memory: each node has its tag, id, text, attributes and
 * styles, its children in order, and a pointer to its parent. Making the body registers WritePage
 * with atexit, so the tree under the body is written to files at normal exit. Methods that need a
 * live browser do nothing here or return empty values.
 */
#include "PageElement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "PageText.h"

// The page kept in memory while the program starts on the build machine. When it ends, the page's
// body is written to page-body.html, what its head says of it (title, viewport) to page-head.html,
// and the elements' own styles to page.css, a style sheet of rules by id (the page's
// Content-Security-Policy allows no style attribute), in the working folder; the build puts them
// into index.html and the site's style sheet.

struct PageElement::Node {
    std::string tag, id, text;
    std::vector<std::pair<std::string, std::string>> attributes, styles;  // in the order first set
    std::vector<Node*> children;
    // Null while the node is in no tree, and for the body.
    Node* parent = nullptr;
};

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string pageTitle;
int viewportWidth = 0;
PageElement::Node* bodyNode = nullptr;

Pairs::iterator Find(Pairs& pairs, std::string_view name) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
}

// A name that is already there keeps its place and takes the new value, so the written order stays
// the order in which names were first set.
void Put(Pairs& pairs, std::string_view name, std::string_view value) {
    if (const auto it = Find(pairs, name); it != pairs.end())
        it->second = value;
    else
        pairs.emplace_back(name, value);
}

void Erase(Pairs& pairs, std::string_view name) {
    if (const auto it = Find(pairs, name); it != pairs.end()) pairs.erase(it);
}

// Takes the node out of its parent's list and leaves it with no parent; a node with no parent is
// left as it is.
void Detach(PageElement::Node& node) {
    if (!node.parent) return;
    auto& siblings = node.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &node), siblings.end());
    node.parent = nullptr;
}

// Elements that hold nothing and have no end tag.
bool Void(const std::string& tag) { return tag == "img" || tag == "input"; }

// Writes the element, then its text, then its children in order. Values and text are escaped, but
// tags and attribute names go out as they are. A void element gets neither text nor an end tag.
void WriteHtml(const PageElement::Node& node, std::string& out) {
    out += "<" + node.tag;
    if (!node.id.empty()) out += " id=\"" + node.id + "\"";
    for (const auto& [name, value] : node.attributes) out += " " + name + "=\"" + HtmlEscaped(value) + "\"";
    out += ">";
    if (Void(node.tag)) return;
    out += HtmlEscaped(node.text);
    for (const PageElement::Node* child : node.children) WriteHtml(*child, out);
    out += "</" + node.tag + ">";
}

// One rule per element that has styles of its own, keyed by its id, in the same order that
// WriteHtml visits the tree; an element with no styles adds no rule.
void WriteCss(const PageElement::Node& node, std::string& out) {
    if (!node.styles.empty()) {
        out += "#" + node.id + " {";
        for (const auto& [property, value] : node.styles)
            out.append(" ").append(property).append(": ").append(value) += ";";
        out += " }\n";
    }
    for (const PageElement::Node* child : node.children) WriteCss(*child, out);
}

void WriteFile(const char* name, const std::string& text) {
    FILE* file = std::fopen(name, "wb");
    // If opening, writing or closing fails, the process ends at once with status 1; _Exit runs no
    // further exit handlers.
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "the page: cannot write %s\n", name);
        std::_Exit(1);
    }
}

void WritePage() {
    std::string body, css;
    // Only the body's children are written, not the body tag itself.
    for (const PageElement::Node* child : bodyNode->children) {
        WriteHtml(*child, body);
        WriteCss(*child, css);
    }
    WriteFile("page-body.html", body + "\n");
    WriteFile("page.css", css);
    std::string head = "<title>" + HtmlEscaped(pageTitle) + "</title>\n";
    // A viewport meta tag is written only once a positive width has been set.
    if (viewportWidth > 0) head += "<meta name=\"viewport\" content=\"width=" + std::to_string(viewportWidth) + "\">\n";
    WriteFile("page-head.html", head);
}

}  // namespace

PageElement::PageElement(std::string_view tag, std::string_view kind)
    : id_(NextId(kind)), node_(std::make_unique<Node>()) {
    node_->tag = tag;
    node_->id = id_;
}

PageElement::~PageElement() {
    // The node leaves its parent. Its children lose their parent pointer, so none of them points
    // at this node once it is freed; their own elements still own them.
    Detach(*node_);
    for (Node* child : node_->children) child->parent = nullptr;
}

PageElement::PageElement(BodyTag) : node_(std::make_unique<Node>()) {
    node_->tag = "body";
    // WritePage reads the tree through bodyNode, so it has to be set before the first exit handler
    // can run.
    bodyNode = node_.get();
    std::atexit(WritePage);
}

PageElement& PageElement::Body() {
    // Never deleted, so the body's node still exists when WritePage runs at exit.
    static PageElement& body = *new PageElement(BodyTag{});  // lives until the page is written
    return body;
}

void PageElement::SetTitle(std::string_view title) { pageTitle = title; }

void PageElement::SetViewportWidth(int width) { viewportWidth = width; }

double PageElement::TextWidth(std::string_view /*font*/, std::string_view /*text*/) { return 0; }

void PageElement::SetAttribute(std::string_view name, std::string_view value) { Put(node_->attributes, name, value); }

void PageElement::RemoveAttribute(std::string_view name) { Erase(node_->attributes, name); }

// An empty value removes the property instead of storing an empty one.
void PageElement::SetStyle(std::string_view property, std::string_view value) {
    if (value.empty())
        Erase(node_->styles, property);
    else
        Put(node_->styles, property, value);
}

void PageElement::SetText(std::string_view text) { node_->text = text; }

void PageElement::Insert(PageElement& child, int index) {
    Node& node = *child.node_;
    auto& children = node_->children;
    // When the child is already here and already sits at the clamped index, nothing changes. With
    // [a,b,c], Insert(c, 9) clamps 9 to 2, finds c there and returns. Insert(b, 5) clamps 5 to 2,
    // finds c, detaches b to give [a,c], then puts b at min(5, 2) to give [a,c,b].
    if (node.parent == node_.get()) {
        const auto last = static_cast<int>(children.size()) - 1;
        if (children[static_cast<std::size_t>(std::clamp(index, 0, last))] == &node) return;
        Detach(node);
    }
    // The index is clamped to 0 through the number of children, so a negative index puts the child
    // first and a large one puts it last.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(children.size())));
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), &node);
    node.parent = node_.get();
}

void PageElement::Remove(PageElement& child) {
    if (child.node_->parent == node_.get()) Detach(*child.node_);
}

// Nothing has the focus here: the children listed take, in their order, the places they hold.
void PageElement::Order(const std::vector<PageElement*>& children) {
    auto& held = node_->children;
    // Children that are not held yet are appended first, so every listed child has a place.
    for (PageElement* child : children)
        if (child->node_->parent != node_.get()) Insert(*child, static_cast<int>(held.size()));
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < held.size(); ++at)
        if (std::any_of(
                children.begin(), children.end(), [&](const PageElement* c) { return c->node_.get() == held[at]; }))
            places.push_back(at);
    // The slots the listed children fill, in list order, take them in the order given. With held
    // [a,x,b,c] and children [c,a], the slots are 0 and 3, which gives [c,x,b,a]; x and b stay
    // where they are.
    for (std::size_t i = 0; i < places.size(); ++i) held[places[i]] = children[i]->node_.get();
}

// On the build machine there is no live element, so these calls read nothing and change nothing.
std::string PageElement::Property(std::string_view /*name*/) const { return {}; }
void PageElement::SetProperty(std::string_view /*name*/, std::string_view /*value*/) {}
void PageElement::Call(std::string_view /*method*/) {}
ScreenRect PageElement::Bounds() const { return {}; }
void PageElement::Behave(std::string_view /*behaviour*/) {}
void PageElement::Listen(std::string_view /*type*/, const Handler& /*handler*/) {}
