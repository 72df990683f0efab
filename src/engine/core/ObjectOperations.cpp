/*
 * Matches an operation name and its argument type before touching the object, so a refused call
 * changes nothing.
 */
#include "engine/core/ObjectOperations.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr std::string_view kSetActive = "SetActive";

}  // namespace

bool ObjectOperations::has(std::string_view method) {
    return method == kSetActive;
}

bool ObjectOperations::accepts(std::string_view method, const Value& argument) {
    // Only a stored bool passes; an int such as 1 is refused.
    return method == kSetActive && std::holds_alternative<bool>(argument);
}

bool ObjectOperations::run(GameObject& target, std::string_view method, const Value& argument) {
    // After this check std::get cannot throw.
    if (!accepts(method, argument)) return false;
    target.setActive(std::get<bool>(argument));
    return true;
}

}  // namespace engine
