/*
 * Connects a component to what drives it: its owner leads to the transform and the world, the
 * world's scheduler runs its sequences and delayed calls, and the type registry finds its methods
 * by name. A delayed call is itself a sequence, timedCall, which ends in callMethod. Both kinds go
 * to the same scheduler; the invoke family passes an extra true to tell its entries from named
 * sequences.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner there is no world to notify, so only the flag changes.
    if (owner_) world().onEnabledChanged(*this);
}

// Runs when a type has not overridden the callback, and marks that phase idle. An override must
// not call it, or its own phase is marked idle too.
void Component::update() { idlePhases_ |= framePhaseBit(FramePhase::Update); }
void Component::lateUpdate() { idlePhases_ |= framePhaseBit(FramePhase::LateUpdate); }
void Component::fixedUpdate() { idlePhases_ |= framePhaseBit(FramePhase::FixedUpdate); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const TypeInfo* Component::typeInfo() const { return TypeRegistry::instance().find(std::type_index(typeid(*this))); }

std::string Component::typeName() const {
    const TypeInfo* info = typeInfo();
    return info ? info->name : std::string(typeid(*this).name());
}

SequenceHandle Component::startSequence(std::string name, Sequence sequence) {
    return world().scheduler().start(*this, std::move(name), std::move(sequence));
}

SequenceHandle Component::restartSequence(std::string name, Sequence sequence) {
    // The name is still needed here, so it is moved from only afterwards.
    world().scheduler().stop(*this, name);
    return startSequence(std::move(name), std::move(sequence));
}

void Component::stopSequence(const std::string& name) { world().scheduler().stop(*this, name); }
void Component::stopAllSequences() { world().scheduler().stopAll(*this, true, false); }
bool Component::isSequenceRunning(const std::string& name) const {
    return world().scheduler().isRunning(*this, name);
}

namespace {
// The coroutine holds its own copy of method because it outlives the call that made it. With delay
// 2 and rate 0.5 the calls fall due at about 2, 2.5 and 3 seconds; a rate of 0 or less calls once.
Sequence timedCall(Component* self, std::string method, float delay, float rate) {
    co_await waitSeconds(delay);
    while (true) {
        self->callMethod(method);
        if (rate <= 0.0f) break;
        co_await waitSeconds(rate);
    }
}
}  // namespace

void Component::invoke(const std::string& method, float delay) {
    world().scheduler().start(*this, method, timedCall(this, method, delay, 0.0f), true);
}

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
    world().scheduler().start(*this, method, timedCall(this, method, delay, rate), true);
}

void Component::cancelInvoke(const std::string& method) { world().scheduler().stop(*this, method, true); }

void Component::cancelInvoke() { world().scheduler().stopAll(*this, false, true); }

bool Component::isInvoking(const std::string& method) const {
    return world().scheduler().isRunning(*this, method, true);
}

bool Component::callMethod(const std::string& method, const Value& arg) {
    const TypeInfo* info = typeInfo();
    const MethodInfo* m = info ? info->findMethod(method) : nullptr;
    if (!m) {
        log::errorf("'{}': {} has no method {}", owner_ ? owner_->name() : std::string("?"), typeName(), method);
        return false;
    }
    m->call(*this, arg);
    return true;
}

}  // namespace engine
