/*
 * Runs the life of objects and components: creation, waking, the frame loop, cloning and
 * destruction. Objects made inside a batch sleep until the outermost endBatch wakes them together;
 * others wake as soon as they are active. A component goes through awake, onEnable and a queued
 * start before the phase lists call it. destroy() only queues, and flushDestroyed later runs the
 * last callbacks and frees the memory. Callbacks may create, switch or destroy things, which is
 * why flags are set before them and queues are swapped out before being walked.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

#include <algorithm>
#include <cassert>

namespace engine {

World* World::current_ = nullptr;

World::World() : scheduler_(clock_) {
    // Worlds may nest: each one restores the world before it, so they must be destroyed in reverse
    // order of creation.
    previous_ = current_;
    current_ = this;
}

World::~World() {
    ++batchDepth_;  // nothing wakes during teardown
    // Walks a copy, because the callbacks run by destroyNow may change the list.
    for (GameObject* r : std::vector<GameObject*>(roots_)) {
        if (r->alive()) destroyNow(*r);
    }
    // Objects go before systems, so the services still exist while component destructors run.
    objects_.clear();
    systems_.clear();
    current_ = previous_;
}

World& World::current() {
    assert(current_ && "no World exists");
    return *current_;
}

World* World::currentOrNull() { return current_; }

const std::vector<GameObject*>& World::roots() const {
    // Dead roots are swept here on demand, so destroying many costs one pass. Until then roots_
    // still lists them.
    if (deadRoots_) {
        deadRoots_ = false;
        std::erase_if(roots_, [](GameObject* go) { return !go->alive(); });
    }
    return roots_;
}

GameObject* World::createObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    raw->sceneId_ = sceneId_;
    // Inside a batch this is false, so refreshActive below records the active state without waking
    // any component.
    raw->initialized_ = batchDepth_ == 0;
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        roots_.push_back(raw);
    }
    if (batchDepth_ > 0) batch_.push_back(raw);
    refreshActive(*raw, parent ? parent->gameObject().activeInHierarchy_ : true);
    return raw;
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
    // Only the outermost call goes on: at depth 2 this leaves 1 and returns. A call with no open
    // batch does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(batch_);
    // All are marked before the first wake, so an awake that switches on another object of the
    // batch takes effect at once.
    for (GameObject* go : batch) go->initialized_ = true;
    // Wake and enable in scene order; first frames only once every wake of the batch has run.
    for (GameObject* go : batch) {
        if (!go->alive() || !go->activeInHierarchy_) continue;
        // Goes by index and reads the size each time, because an awake may attach components and
        // move the array. One already activated on attaching is skipped by its flags.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy_) break;
            activateComponent(*go->components_[i]);
        }
    }
    runPendingStarts();
}

void World::onComponentAttached(Component& c) {
    if (const TypeInfo* info = c.typeInfo()) c.idlePhases_ |= info->idlePhases;
    for (int p = 0; p < kFramePhases; ++p) {
        if (c.idlePhases_ & framePhaseBit(static_cast<FramePhase>(p))) continue;
        phases_[p].items.push_back(&c);
        // The list must be sorted by update order again before its next pass.
        phases_[p].dirty = true;
    }
    GameObject& go = c.gameObject();
    if (go.initialized_ && go.activeInHierarchy_) activateComponent(c);
}

// Can be called again at any time, because the flags stop repeats: awake runs once in a
// component's life, onEnable once per switch-on, start once. A disabled component on an active
// object still gets its awake.
void World::activateComponent(Component& c) {
    if (c.destroyQueued_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Read after awake, which may have disabled the component or switched its object off.
    if (c.enabled_ && !c.enableNotified_ && c.gameObject().activeInHierarchy_) {
        c.enableNotified_ = true;
        c.onEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.emplace_back(&c);
        }
    }
}

void World::deactivateComponent(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
    // Switching the object off ends the component's sequences, even if the component was already
    // disabled.
    scheduler_.stopAll(c, true, true);
}

void World::onEnabledChanged(Component& c) {
    GameObject& go = c.gameObject();
    // On a sleeping or inactive object only the flag changes; the later activation reads it.
    if (!go.initialized_ || !go.activeInHierarchy_) return;
    if (c.enabled_) {
        activateComponent(c);
    } else if (c.enableNotified_) {
        // Disabling stops callbacks, not sequences.
        c.enableNotified_ = false;
        c.onDisable();
    }
}

// Carries the active state down the tree. Under an inactive parent a child with activeSelf_ true
// is inactive too; when the parent returns that child wakes, while one with activeSelf_ false
// stays off.
void World::refreshActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (go.initialized_) {
            for (std::size_t i = 0; i < go.components_.size(); ++i) {
                Component& c = *go.components_[i];
                if (now) {
                    // A callback may have switched the object off again, and then the remaining
                    // components must not wake.
                    if (!go.activeInHierarchy_) break;
                    activateComponent(c);
                } else {
                    deactivateComponent(c);
                }
            }
        }
    }
    for (std::size_t i = 0; i < go.transform_.children_.size(); ++i) {
        // Passes the stored state, not `now`, since the callbacks above may have changed it.
        refreshActive(go.transform_.children_[i]->gameObject(), go.activeInHierarchy_);
    }
}

void World::onActiveChanged(GameObject& go) {
    Transform* p = go.transform_.parent_;
    refreshActive(go, p ? p->gameObject().activeInHierarchy_ : true);
}

// The parent link already holds the new value here, so the caller has to say whether the object
// was a root.
void World::onReparented(GameObject& go, bool wasRoot) {
    bool isRoot = go.transform_.parent_ == nullptr;
    if (wasRoot && !isRoot) std::erase(roots_, &go);
    if (!wasRoot && isRoot) roots_.push_back(&go);
    onActiveChanged(go);
}

void World::runPendingStarts() {
    // Starts may activate more objects; keep going until none are left.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks below, so a component found inactive can be queued by its
            // next enable.
            c->startQueued_ = false;
            if (c->started_ || c->destroyQueued_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again at its next enable
            c->started_ = true;
            c->start();
        }
    }
}

void World::preparePhase(PhaseList& list, unsigned char bit) {
    if (!list.dirty) return;
    list.dirty = false;
    // Dropping entries keeps the rest in order; the stable sort places additions as one full list would.
    std::erase_if(list.items, [bit](Component* c) { return !c || (c->idlePhases_ & bit); });
    std::stable_sort(list.items.begin(), list.items.end(),
                     [](Component* a, Component* b) { return a->updateOrder() < b->updateOrder(); });
}

void World::forEachBehaviour(FramePhase phase, void (Component::*callback)()) {
    PhaseList& list = phases_[static_cast<int>(phase)];
    const unsigned char bit = framePhaseBit(phase);
    preparePhase(list, bit);
    // Components added during the pass wait for the next one.
    std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n && i < list.items.size(); ++i) {
        Component* c = list.items[i];
        // A slot turns null when its component is destroyed during the pass. Without started_, an
        // update could run before start.
        if (c && c->started_ && c->enableNotified_ && c->gameObject().activeInHierarchy_) {
            (c->*callback)();
            // The idle bit may have been set during the callback; the next pass then drops the
            // component.
            if (c->idlePhases_ & bit) list.dirty = true;
        }
    }
}

void World::tick(float realDt) {
    clock_.beginFrame(realDt);
    for (auto& s : systems_) s->frameStart(*this);

    // There may be no step or several in a frame. They run before the pending starts, so a
    // component still waiting for its start gets no fixedUpdate yet.
    int steps = clock_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        forEachBehaviour(FramePhase::FixedUpdate, &Component::fixedUpdate);
        scheduler_.resumePhysicsStep();
        for (auto& s : systems_) s->physicsStep(*this, clock_.fixedDeltaTime());
    }

    runPendingStarts();
    forEachBehaviour(FramePhase::Update, &Component::update);
    scheduler_.resumeFrame();
    for (auto& s : systems_) s->update(*this);
    forEachBehaviour(FramePhase::LateUpdate, &Component::lateUpdate);
    for (auto& s : systems_) s->lateUpdate(*this);
    for (auto& s : systems_) s->render(*this);

    double now = clock_.time();
    // Delays count in game time: a delay of 2 asked for at time 10 is due at 12 and fires in the
    // first tick that reaches it.
    for (auto& d : delayedDestroys_) {
        if (d.due <= now && d.object) destroy(d.object.get());
    }
    std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return !d.object || d.due <= now; });
    // Comes after render, so what was queued during this frame's updates is not freed while the
    // systems still draw.
    flushDestroyed();
    for (auto& s : systems_) s->endFrame(*this);
}

GameObject* World::find(std::string_view name) const {
    GameObject* hit = nullptr;
    auto visit = [&](auto& self, GameObject* go) -> void {
        // An inactive or doomed object hides its whole subtree. The walk is depth first, so a
        // parent is found before its children.
        if (hit || !go->activeInHierarchy_ || go->destroyQueued_) return;
        if (go->name_ == name) {
            hit = go;
            return;
        }
        for (Transform* c : go->transform_.children_) self(self, &c->gameObject());
    };
    // roots_ may still list dead objects; the destroyQueued_ test skips them, as destroyNow sets
    // that flag.
    for (GameObject* r : roots_) visit(visit, r);
    return hit;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* hit = nullptr;
    auto visit = [&](auto& self, GameObject* go) -> void {
        if (hit || !go->activeInHierarchy_ || go->destroyQueued_) return;
        if (go->tag_ == tag) {
            hit = go;
            return;
        }
        for (Transform* c : go->transform_.children_) self(self, &c->gameObject());
    };
    for (GameObject* r : roots_) visit(visit, r);
    return hit;
}

void World::destroy(GameObject* object, float delay) {
    if (!object || !object->alive() || object->destroyQueued_) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so it can still be destroyed sooner; the weak reference
        // then reads as missing and the entry is dropped.
        delayedDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || !component->alive() || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::keepAlive(GameObject* object) {
    if (!object) return;
    // Made a root because unloadScene looks at keepAlive_ on roots only.
    object->transform_.setParent(nullptr);
    object->keepAlive_ = true;
}

void World::buildOnFirstActivation(GameObject& placeholder, std::function<void(GameObject&)> build) {
    pendingBuilds_[&placeholder] = std::move(build);
}

void World::buildPending(GameObject& go) {
    if (pendingBuilds_.empty()) return;
    auto it = pendingBuilds_.find(&go);
    if (it == pendingBuilds_.end()) return;
    // Taken out first: the build may activate objects, this one included.
    auto build = std::move(it->second);
    pendingBuilds_.erase(it);
    build(go);
}

void World::flushDestroyed() {
    // Callbacks may queue more destruction, so this repeats until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) destroyComponentNow(*c);
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* go : objs) {
            // An object may already have died with a queued ancestor. Its memory lasts until
            // purgeDead, so asking is valid.
            if (go->alive()) destroyNow(*go);
        }
    }
    purgeDead();
}

void World::destroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    deactivateComponent(c);
    if (c.awoken_) c.onDestroy();
    // Stops sequences a second time, because onDestroy may have started some and the component is
    // about to be freed.
    scheduler_.stopAll(c, true, true);
    // Its memory goes below, so the entries go now; a lone component destroyed is rare.
    for (PhaseList& list : phases_) {
        // Nulled rather than erased, so the positions in a pass under way do not shift.
        std::replace(list.items.begin(), list.items.end(), &c, static_cast<Component*>(nullptr));
        list.dirty = true;
    }
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != go.components_.end()) go.components_.erase(it);
}

void World::destroyNow(GameObject& root) {
    // Disable the whole subtree first, then run destroyed callbacks, then free.
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject* go) -> void {
        subtree.push_back(go);
        for (Transform* c : go->transform_.children_) self(self, &c->gameObject());
    };
    collect(collect, &root);
    for (GameObject* go : subtree) {
        go->destroyQueued_ = true;
        for (auto& c : go->components_) {
            c->destroyQueued_ = true;
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
        }
    }
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            scheduler_.stopAll(*c, true, true);
            if (c->awoken_) c->onDestroy();
        }
    }
    deadRoots_ = deadRoots_ || root.transform_.parent_ == nullptr;
    root.transform_.detachFromParent();
    if (!pendingBuilds_.empty()) {
        // Builds are keyed by address, so one left behind could be picked up by a later object at
        // the same address.
        for (GameObject* go : subtree) pendingBuilds_.erase(go);
    }
    for (GameObject* go : subtree) go->endLife();
    // The dead stay listed (roots, phase lists) until one pass drops them all.
    deadObjects_ = true;
}

void World::purgeDead() {
    if (!deadObjects_) return;
    deadObjects_ = false;
    // Dead entries leave the roots and phase lists before the objects are freed, because testing
    // them reads the objects.
    roots();
    for (PhaseList& list : phases_) {
        std::erase_if(list.items, [](Component* c) { return c && !c->gameObject().alive(); });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

void World::unloadScene() {
    flushDestroyed();
    // Only roots are tested, so a kept root keeps its whole subtree.
    for (GameObject* r : std::vector<GameObject*>(roots_)) {
        if (!r->keepAlive_ && r->alive()) destroyNow(*r);
    }
    purgeDead();
    pendingStarts_.clear();
    delayedDestroys_.clear();
    ++sceneId_;
    clock_.resetSceneTime();
    for (auto& s : systems_) s->sceneUnloaded(*this);
}

// Works in two passes: the first creates every object and component, the second copies the fields.
// A field may refer to something later in the tree, so the map has to be complete first. The batch
// keeps awake from running until the fields are filled.
GameObject* World::instantiate(GameObject& original, Transform* parent) {
    CloneMap map;
    beginBatch();
    auto copyTree = [&](auto& self, GameObject& src, Transform* dstParent) -> GameObject* {
        GameObject* dst = createObject(src.name_, dstParent);
        map.objects[&src] = dst;
        // An unbuilt copy is built when it is activated, as the original would be.
        if (auto pending = pendingBuilds_.find(&src); pending != pendingBuilds_.end()) {
            // Copied, not moved, so the original keeps its own build.
            auto build = pending->second;
            pendingBuilds_[dst] = std::move(build);
        }
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        // Set directly, after createObject has already worked out the active state; the
        // refreshActive call further down corrects it.
        dst->activeSelf_ = src.activeSelf_;
        dst->transform_.localPosition_ = src.transform_.localPosition_;
        dst->transform_.localRotation_ = src.transform_.localRotation_;
        dst->transform_.localScale_ = src.transform_.localScale_;
        for (auto& c : src.components_) {
            const TypeInfo* info = TypeRegistry::instance().find(std::type_index(typeid(*c)));
            if (!info || !info->create) {
                log::errorf("instantiate '{}': component type {} is not registered; left out", src.name_,
                            typeid(*c).name());
                continue;
            }
            auto copy = info->create();
            copy->enabled_ = c->enabled_;
            map.components[c.get()] = dst->attach(std::move(copy));
        }
        for (Transform* child : src.transform_.children_) self(self, child->gameObject(), &dst->transform_);
        return dst;
    };
    GameObject* clone = copyTree(copyTree, original, parent);
    if (!parent) {
        // The copied local values were relative to the original's parent. With local (1,0,0) under
        // an unrotated, unscaled parent at (10,0,0), the root clone must stand at (11,0,0). Given
        // a parent, the clone keeps the local values instead.
        clone->transform_.setPosition(original.transform_.position());
        clone->transform_.setRotation(original.transform_.rotation());
    }
    for (auto& [src, dst] : map.components) {
        if (const TypeInfo* info = TypeRegistry::instance().find(std::type_index(typeid(*src)))) {
            info->copyFields(*src, *dst, map);
        }
    }
    // The clones are still asleep, so this only sets flags; endBatch then wakes the active ones,
    // or leaves that to an outer batch.
    refreshActive(*clone, parent ? parent->gameObject().activeInHierarchy_ : true);
    endBatch();
    return clone;
}

}  // namespace engine
