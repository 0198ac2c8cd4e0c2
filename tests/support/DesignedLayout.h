#pragma once

// The main window's layout as designed: the embedded QuarvelUnit1.dfm, parsed as the program
// parses it. Tests take the places of the controls from here instead of copying them.

#include <array>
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

// The value of that kind the object's description gives; throws where it gives none.
inline const LayoutValue& Given(const LayoutObject& object, std::string_view property, LayoutValue::Kind kind) {
    const LayoutValue* value = Find(object, property);
    if (!value || value->kind != kind)
        throw std::runtime_error(object.name + " is given no " + std::string(property) + " of the kind expected");
    return *value;
}

// A number the object's description gives.
inline int Integer(const LayoutObject& object, std::string_view property) {
    return static_cast<int>(Given(object, property, LayoutValue::Kind::Integer).number);
}

// A text the object's description gives: a caption, a hint.
inline const std::string& Text(const LayoutObject& object, std::string_view property) {
    return Given(object, property, LayoutValue::Kind::String).text;
}

// A word the object's description gives: a colour's or a cursor's name.
inline const std::string& Identifier(const LayoutObject& object, std::string_view property) {
    return Given(object, property, LayoutValue::Kind::Identifier).text;
}

inline Bounds BoundsOf(std::string_view name) {
    const LayoutObject& c = Control(name);
    return {Integer(c, "Left"), Integer(c, "Top"), Integer(c, "Width"), Integer(c, "Height")};
}

// Where the layout places the window's frame: its outer top-left corner on the screen.
inline int WindowLeft() { return Integer(Window(), "Left"); }
inline int WindowTop() { return Integer(Window(), "Top"); }

// A control's caption and its hint.
inline const std::string& CaptionOf(std::string_view name) { return Text(Control(name), "Caption"); }
inline const std::string& HintOf(std::string_view name) { return Text(Control(name), "Hint"); }

// The captions of the entry (Label1) and of the result rows, top to bottom.
constexpr std::array<const char*, 8> kCaptionLabels = {
    "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
// The labels of the result rows, top to bottom.
constexpr std::array<const char*, 7> kResultLabels = {
    "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"};
// The lowered frames that lie on the captions, in the captions' order.
constexpr std::array<const char*, 8> kCaptionFrames = {
    "Bevel2", "Bevel3", "Bevel4", "Bevel5", "Bevel6", "Bevel7", "Bevel8", "Bevel9"};
// The label that warns of an entry out of range.
constexpr const char* kWarningLabel = "Label16";

}  // namespace designed_layout
