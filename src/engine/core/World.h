#pragma once

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Owns every live object, runs the lifecycle and the frame loop. One is current per process.
//
// Order rules: a load batch wakes and enables every active component, then runs all first frames.
// setActive(true) wakes (first time) and enables the subtree before it returns. Destroy takes effect
// at the end of the frame: disable, then destroyed.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }

    GameObject* createObject(std::string name, Transform* parent = nullptr);
    // Copies the subtree with its reflected fields; references inside it point at the copies.
    GameObject* instantiate(GameObject& original, Transform* parent = nullptr);
    void destroy(GameObject* object, float delay = 0.0f);
    void destroy(Component* component);
    void keepAlive(GameObject* object);
    // The placeholder's subtree and components are built by `build` the first time it is set active, so
    // what a scene holds but never shows (the levels not played) costs neither time nor memory.
    void buildOnFirstActivation(GameObject& placeholder, std::function<void(GameObject&)> build);
    // Builds a placeholder's content now, leaving it inactive; nothing for any other object.
    void buildPending(GameObject& go);

    // First active object with this name, in scene order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    const std::vector<GameObject*>& roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    void tick(float realDt);

    // Objects created between begin and end wake together when the batch ends.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }
    // Destroys every object that is not kept alive, now, with their disable and destroyed callbacks.
    void unloadScene();
    std::uint32_t sceneId() const { return sceneId_; }

    template <typename T, typename... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systemIndex_[std::type_index(typeid(T))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <typename T>
    T* system() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    void runPendingStarts();
    void flushDestroyed();

    // Called by GameObject, Transform and Component.
    void onComponentAttached(Component& c);
    void onActiveChanged(GameObject& go);
    void onReparented(GameObject& go, bool wasRoot);
    void onEnabledChanged(Component& c);

private:
    void refreshActive(GameObject& go, bool parentActive);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    // The components that may have work in one phase, in update order; a component whose type turns
    // out to have none leaves at the next pass.
    struct PhaseList {
        std::vector<Component*> items;
        bool dirty = false;  // unsorted additions, idle or destroyed entries to drop
    };

    void destroyNow(GameObject& go);
    void purgeDead();
    void destroyComponentNow(Component& c);
    void preparePhase(PhaseList& list, unsigned char bit);
    void forEachBehaviour(FramePhase phase, void (Component::*callback)());

    static World* current_;
    World* previous_ = nullptr;

    Clock clock_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Destroyed roots leave lazily (one pass, not one search per root); roots() never shows them.
    mutable std::vector<GameObject*> roots_;
    mutable bool deadRoots_ = false;
    PhaseList phases_[kFramePhases];
    // Objects ended but not yet freed; their components leave the phase lists before the memory goes.
    bool deadObjects_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> batch_;
    std::unordered_map<const GameObject*, std::function<void(GameObject&)>> pendingBuilds_;
    int batchDepth_ = 0;
    std::uint32_t sceneId_ = 1;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemIndex_;
};

// The current world's clock, for components.
inline Clock& time() { return World::current().clock(); }

}  // namespace engine
