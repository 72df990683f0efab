/*
 * Turns a Value into short text for messages, with one visitor overload per alternative. Strings
 * are quoted, so "5" and 5 look different, and a reference is checked at the call, so a destroyed
 * target reads as missing.
 */
#include "engine/core/Value.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

namespace engine {

std::string describe(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Ref<GameObject>& r) const { return r ? "object '" + r->name() + "'" : "missing object"; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace engine
