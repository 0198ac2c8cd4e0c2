#include "WebControl.h"

#include <map>

namespace {
// Kept until the program's end, after whatever destroys the controls then.
std::map<const Accessible*, PageElement*>& Elements() {
    static auto& elements = *new std::map<const Accessible*, PageElement*>;
    return elements;
}
}  // namespace

void RememberElement(const Accessible& control, PageElement& element) { Elements()[&control] = &element; }

void ForgetElement(const Accessible& control) { Elements().erase(&control); }

PageElement* ElementOf(const Accessible* control) {
    const auto found = Elements().find(control);
    return found == Elements().end() ? nullptr : found->second;
}
