#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Sequence.h"
#include "engine/core/Value.h"

#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct TypeInfo;

// The per-frame phases of component callbacks, as bits of a set.
enum class FramePhase : unsigned char { FixedUpdate, Update, LateUpdate };
inline constexpr int kFramePhases = 3;
constexpr unsigned char framePhaseBit(FramePhase p) {
    return static_cast<unsigned char>(1u << static_cast<int>(p));
}

// A behaviour attached to a scene object. Callbacks are named by when they run; see World for the order.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    const TypeInfo* typeInfo() const;
    std::string typeName() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A type that keeps an empty default has no work in that phase: see idleFramePhases. The defaults
    // also say so when they run, for a type added without its static type at hand.
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    // Developer overlay hook; nothing draws unless the overlay is on.
    virtual void onDebugDraw() {}
    // Lower runs earlier within each per-frame phase; equal values keep scene order.
    virtual int updateOrder() const { return 0; }

    // Sequences belong to this component: deactivating or destroying its object stops them,
    // disabling the component does not.
    SequenceHandle startSequence(std::string name, Sequence sequence);
    SequenceHandle restartSequence(std::string name, Sequence sequence);
    void stopSequence(const std::string& name);
    void stopAllSequences();
    bool isSequenceRunning(const std::string& name) const;

    // Calls a reflected method by name after a game-time delay, once or repeating.
    void invoke(const std::string& method, float delay);
    void invokeRepeating(const std::string& method, float delay, float rate);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;
    // Calls a reflected method now; false (and a log line) when this type has no such method.
    bool callMethod(const std::string& method, const Value& arg = {});

    template <typename T>
    T* getComponent() const;

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    // Bits of the phases this component has no work in: the world's phase lists drop it.
    unsigned char idlePhases_ = 0;
};

// The phases whose callback type T leaves at the empty default. An override the check cannot see
// (not public) counts as work.
template <typename T>
constexpr unsigned char idleFramePhases() {
    unsigned char idle = 0;
    if constexpr (requires { &T::update; }) {
        if (std::is_same_v<decltype(&T::update), void (Component::*)()>)
            idle |= framePhaseBit(FramePhase::Update);
    }
    if constexpr (requires { &T::lateUpdate; }) {
        if (std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
            idle |= framePhaseBit(FramePhase::LateUpdate);
    }
    if constexpr (requires { &T::fixedUpdate; }) {
        if (std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
            idle |= framePhaseBit(FramePhase::FixedUpdate);
    }
    return idle;
}

}  // namespace engine
