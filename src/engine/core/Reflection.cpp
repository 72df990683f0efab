/*
 * Looks up component types, fields and methods at run time. Searches start at the type itself and
 * follow the base pointers up, so inherited members are found only once linkBases has connected
 * the chain. The registry fills during registration and afterwards serves lookups by name or C++
 * type.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Log.h"

namespace engine {

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
    // The most derived type is searched first, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& f : t->fields) {
            if (f.name == n) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& m : t->methods) {
            if (m.name == n) return &m;
        }
    }
    return nullptr;
}

void TypeInfo::copyFields(const Component& src, Component& dst, const CloneMap& map) const {
    // Both components must be of this type, since each copy function casts them without a check.
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& f : t->fields) f.copy(src, dst, map);
    }
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::linkBases() {
    for (auto& info : infos_) {
        // A baseType of void means that no base was declared; a base not registered yet is left
        // for a later call.
        if (!info->base && info->baseType != std::type_index(typeid(void))) {
            if (auto it = byType_.find(info->baseType); it != byType_.end()) info->base = it->second;
        }
    }
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, _] : byName_) out.push_back(n);
    return out;
}

namespace detail {

void logBadArgument(const std::string& type, const std::string& method, const Value& v) {
    log::errorf("{}.{}: argument {} does not fit", type, method, describe(v));
}

}  // namespace detail
}  // namespace engine
