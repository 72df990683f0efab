#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace engine {

class GameObject;

// The calls a call list makes on its target object itself rather than on one of its components. An
// entry names them with the component "GameObject"; "SetActive" (bool) switches the object on or off.
class ObjectOperations {
public:
    static constexpr std::string_view kComponent = "GameObject";

    static bool has(std::string_view method);
    // Whether the operation takes this argument; a dynamic one is only known when the list runs.
    static bool accepts(std::string_view method, const Value& argument);
    // False, with nothing changed, for an unknown operation or an argument it does not take.
    static bool run(GameObject& target, std::string_view method, const Value& argument);
};

}  // namespace engine
