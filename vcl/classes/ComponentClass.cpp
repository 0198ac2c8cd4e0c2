/*
 * Keeps every registered component class in one registry, made on first use, that finds classes by
 * name or by C++ type. Registration refuses a name or a type that is already present. Each class
 * is stored in a map node whose address stays valid after later insertions, so byType and callers
 * can keep pointers to it. Lookups of properties, methods and fields walk the class and then each
 * parent in turn, so the nearest class's entry wins; a class whose parent type is its own type is
 * a root.
 */
#include "ComponentClass.h"

#include <stdexcept>
#include <unordered_map>

namespace {
struct Registry {
    std::map<std::string, TComponentClass, std::less<>> byName;
    // Hashed, not ordered: MinGW's type_info::before does not order a class of an anonymous
    // namespace consistently with the others, while its hash and equality hold.
    std::unordered_map<std::type_index, const TComponentClass*> byType;
};

// Made on first use: classes register themselves while the program starts, in no set order.
Registry& Classes() {
    static Registry registry;
    return registry;
}
}  // namespace

const TComponentClass& RegisterClass(TComponentClass cls) {
    Registry& r = Classes();
    // Both checks run before anything is stored, so a throw leaves the registry unchanged.
    if (r.byName.contains(cls.Name()) || r.byType.contains(cls.Type()))
        throw std::logic_error("class " + cls.Name() + " is registered twice");
    // The name is copied before cls is moved into the map.
    const std::string name = cls.Name();
    const TComponentClass& stored = r.byName.emplace(name, std::move(cls)).first->second;
    r.byType.emplace(stored.Type(), &stored);
    return stored;
}

const TComponentClass* FindClass(std::string_view name) {
    const Registry& r = Classes();
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const TComponentClass* FindClass(std::type_index type) {
    const Registry& r = Classes();
    const auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// A parent type that was never registered also gives null, which ends a lookup's walk.
const TComponentClass* TComponentClass::Parent() const { return parent_ == type_ ? nullptr : FindClass(parent_); }

const TComponentClass::Setter* TComponentClass::FindProperty(std::string_view name) const {
    for (const TComponentClass* c = this; c; c = c->Parent())
        if (const auto it = c->properties_.find(name); it != c->properties_.end()) return &it->second;
    return nullptr;
}

const TComponentClass::Method* TComponentClass::FindMethod(std::string_view name) const {
    for (const TComponentClass* c = this; c; c = c->Parent())
        if (const auto it = c->methods_.find(name); it != c->methods_.end()) return &it->second;
    return nullptr;
}

const TComponentClass::Field* TComponentClass::FindField(std::string_view name) const {
    // Each class's fields are scanned one by one and matched with SameName rather than by exact
    // key.
    for (const TComponentClass* c = this; c; c = c->Parent())
        for (const auto& [fieldName, field] : c->fields_)
            if (SameName(fieldName, name)) return &field;
    return nullptr;
}

std::vector<std::string> TComponentClass::FieldNames() const {
    std::vector<std::string> names;
    // Names come in order from this class up to its root; a name present in both a class and its
    // parent appears twice.
    for (const TComponentClass* c = this; c; c = c->Parent())
        for (const auto& entry : c->fields_) names.push_back(entry.first);
    return names;
}
