#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class LoadContext;

// One value of level data as a field reader sees it. Field readers are instantiated in every file
// that declares a component, so they reach the tree through these calls rather than through the JSON
// library itself; only the loaders and the decoders that need more take `json()`, in their .cpp files.
class FieldData {
public:
    explicit FieldData(const nlohmann::json& node) : node_(&node) {}

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;  // signed or unsigned; 2.0 is a float here
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    const char* typeName() const;

    bool asBool() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;

    // The library's element count: list and object entries, 0 for null, 1 for any other value.
    std::size_t size() const;
    FieldData operator[](std::size_t index) const;  // list elements
    // Calls visit(key, value) for each entry of an object, in the tree's order.
    template <typename Visit>
    void forEachMember(Visit&& visit) const {
        members(&FieldData::visitMember<Visit>, &visit);
    }

    // Numbers converted only when they fit the target; otherwise refused through `ctx` (JsonNumber).
    bool toFloat(float& out, LoadContext& ctx) const;
    template <typename T>
    bool toInteger(T& out, LoadContext& ctx) const;  // every standard integer type but bool

    const nlohmann::json& json() const { return *node_; }

private:
    using MemberVisitor = void (*)(void* visit, std::string_view key, const FieldData& value);

    template <typename Visit>
    static void visitMember(void* visit, std::string_view key, const FieldData& value) {
        (*static_cast<std::remove_reference_t<Visit>*>(visit))(key, value);
    }
    void members(MemberVisitor visitor, void* visit) const;

    const nlohmann::json* node_;
};

}  // namespace engine
