#pragma once

#include <unordered_map>

namespace engine {

class GameObject;
class Component;

// Originals to copies during instantiate, so references inside the copied subtree move with it.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* map(GameObject* o) const {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* map(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

}  // namespace engine
