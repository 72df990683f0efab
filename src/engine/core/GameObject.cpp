/*
 * Applies changes to an object's layer, active flag and component list, and delivers messages by
 * name through the components' reflected type information. A layer change stays local, whereas
 * activation and attachment each end in a call to the World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::errorf("'{}': layer {} is outside 0..31; kept {}", name_, layer, layer_);
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Runs while activeSelf_ is still false; the flag flips only afterwards, and onActiveChanged
    // then sees the new value.
    if (active) world_->buildPending(*this);
    activeSelf_ = active;
    world_->onActiveChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the World is told, so the component can already reach its object by
    // then.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->onComponentAttached(*raw);
    return raw;
}

void GameObject::sendMessage(const std::string& method, const Value& arg) {
    bool answered = false;
    // Indexed because a called method may add components and reallocate the vector, which would
    // break iterators. Size is read again each round, so a component added on the way gets the
    // message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        const TypeInfo* info = c.typeInfo();
        if (!info) continue;
        if (const MethodInfo* m = info->findMethod(method)) {
            m->call(c, arg);
            answered = true;
        }
    }
    if (!answered) log::errorf("SendMessage {} has no receiver on '{}'", method, name_);
}

}  // namespace engine
