#pragma once

// The main window's layout as designed: the embedded QuarvelUnit1.dfm, parsed as the program
// parses it. Tests take the places of the controls from here instead of copying them.

#include <stdexcept>
#include <string>
#include <string_view>

#include "LayoutParser.h"
#include "Resources.h"

namespace designed_layout {

struct Bounds {
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// The window's object, its controls and menu nested in it.
inline const LayoutObject& Window() {
    static const LayoutObject window = [] {
        const auto bytes = FindResource("QuarvelUnit1.dfm");
        if (bytes.empty()) throw std::runtime_error("the main window's layout is not embedded");
        return ParseLayout(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }();
    return window;
}

// The control of that name, which the window holds directly.
inline const LayoutObject& Control(std::string_view name) {
    for (const LayoutObject& object : Window().children)
        if (object.name == name) return object;
    throw std::runtime_error("the layout has no control " + std::string(name));
}

// The value the object's description gives a property; null where it gives none.
inline const LayoutValue* Find(const LayoutObject& object, std::string_view property) {
    for (const LayoutProperty& p : object.properties)
        if (p.name == property) return &p.value;
    return nullptr;
}

// A number the object's description gives.
inline int Integer(const LayoutObject& object, std::string_view property) {
    const LayoutValue* value = Find(object, property);
    if (!value || value->kind != LayoutValue::Kind::Integer)
        throw std::runtime_error(object.name + " has no number " + std::string(property));
    return static_cast<int>(value->number);
}

inline Bounds BoundsOf(std::string_view name) {
    const LayoutObject& c = Control(name);
    return {Integer(c, "Left"), Integer(c, "Top"), Integer(c, "Width"), Integer(c, "Height")};
}

}  // namespace designed_layout
