#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace engine {

class GameObject;

// An argument carried by call lists, animation events and named messages.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

std::string describe(const Value& v);

}  // namespace engine
