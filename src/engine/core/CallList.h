#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// One wired call: a method of a component type on a target object, with a fixed argument or the
// caller's own ("dynamic"). The component "GameObject" names an operation on the object itself
// (ObjectOperations).
struct CallEntry {
    Ref<GameObject> target;
    std::string component;  // registered type name; empty = the first component with the method
    std::string method;
    Value argument;
    bool dynamic = false;
};

// The data-wired calls of a died hook, a waypoint, a button or an animation event. Entries run in
// order; dead targets are skipped; the target component's enabled flag does not gate the call.
class CallList {
public:
    std::vector<CallEntry> entries;

    void invoke(const Value& dynamicArgument = {}) const;
    bool empty() const { return entries.empty(); }
    void add(GameObject* target, std::string component, std::string method, Value argument = {});
    void addDynamic(GameObject* target, std::string component, std::string method);
};

}  // namespace engine
