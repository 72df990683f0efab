/*
 * Holds one scene object's state and owns its components, with typed lookups over them. Lookups
 * start from getComponent on a single object; the parent and children variants repeat it while
 * walking the Transform links. Components queued for destruction are passed over by these lookups,
 * although components() still lists them. The World and Transform classes are friends and can
 * change the private state directly.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// A named scene object with a transform and components. Created and destroyed through its World.
class GameObject : public Lifetime {
public:
    GameObject(World& world, std::string name);
    // Copying is ruled out because components point back at their owner and the component list
    // holds unique pointers.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Synchronous: wakes and enables the newly active subtree before it returns.
    void setActive(bool active);

    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // Needs the concrete type T, which attach no longer knows, and must be set before attach
        // announces the component to the World.
        c->idlePhases_ = idleFramePhases<T>();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::unique_ptr<Component> c);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The dynamic_cast also matches classes derived from T. The first match in attachment order
    // wins, and the pointer stays owned by this object.
    template <typename T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        }
        return out;
    }

    // Self, then each ancestor in turn.
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            // An inactive object is skipped but the climb goes on, so an active ancestor further
            // up can still answer.
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (T* c = go.getComponent<T>()) return c;
        }
        return nullptr;
    }

    // Self, then descendants depth-first.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // Unlike the parent search, an inactive object ends the search of its whole subtree.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* c = getComponent<T>()) return c;
        for (Transform* child : transform_.children()) {
            if (T* c = child->gameObject().getComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }

    // Same order and activity rule as getComponentInChildren, but collects all matches instead of
    // stopping at the first.
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }

    // Calls the named reflected method on every component that has it; logs when none does.
    void sendMessage(const std::string& method, const Value& arg = {});

    bool keepAlive() const { return keepAlive_; }
    std::uint32_t sceneId() const { return sceneId_; }
    bool destroyQueued() const { return destroyQueued_; }

private:
    friend class World;
    friend class Transform;

    // Appends to one shared vector through the recursion, so no list is built and merged for each
    // level of children.
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* c : getComponents<T>()) out.push_back(c);
        for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    // Not owned; set from a reference in the constructor, so never null.
    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // activeSelf_ is the object's own switch and activeInHierarchy_ the state the searches test.
    // They start out different: a new object is switched on but does not yet count as active.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool initialized_ = false;  // false while its load batch is being built
    bool keepAlive_ = false;
    bool destroyQueued_ = false;
    std::uint32_t sceneId_ = 0;
    Transform transform_;
    // Declared last and therefore destroyed first, so the transform, name and flags still exist
    // while component destructors run.
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject type.
template <typename T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
