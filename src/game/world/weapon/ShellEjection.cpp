/*
 * Throws spent cases from a pool that grows one copy at a time up to its capacity and then works
 * as a ring. eject takes a slot, places and activates the case, and pushes it; expire only
 * deactivates, so the object stays in its slot for reuse. The caller supplies the time to both,
 * and it must be the same clock.
 */
#include "game/world/weapon/ShellEjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace game {

engine::GameObject* ShellEjection::take(engine::World& world, engine::GameObject& shellTemplate) {
    if (shells_.size() < capacity_) {
        engine::GameObject* copy = world.instantiate(shellTemplate, nullptr);
        if (!copy) return nullptr;
        copy->setActive(false);
        shells_.push_back({copy, 0.0});
        return copy;
    }
    // Slots were filled in order, so next_ points at the oldest throw: with a capacity of 8, the
    // ninth case reuses slot 0, even if it is still out.
    Shell& oldest = shells_[next_];
    next_ = (next_ + 1) % shells_.size();
    // Refills a slot whose object no longer exists.
    if (!oldest.object) oldest.object = world.instantiate(shellTemplate, nullptr);
    if (engine::GameObject* go = oldest.object.get()) go->setActive(false);
    return oldest.object.get();
}

engine::GameObject* ShellEjection::eject(engine::World& world, engine::GameObject* shellTemplate,
                                         engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale,
                                         engine::Vec3 impulse, engine::Collider* playerCapsule, double now) {
    if (!shellTemplate) return nullptr;
    engine::GameObject* shell = take(world, *shellTemplate);
    if (!shell) return nullptr;
    engine::Transform& t = shell->transform();
    t.setPositionAndRotation(position, rotation);
    t.setLocalScale(scale);
    shell->setActive(true);
    // Restarts the lifetime; a reused slot would otherwise keep its old birth time and be put away
    // too early.
    for (auto& s : shells_) {
        if (s.object.get() == shell) s.bornAt = now;
    }
    if (playerCapsule) {
        for (engine::Collider* c : shell->getComponentsInChildren<engine::Collider>()) {
            engine::Physics::ignoreCollision(*c, *playerCapsule);
        }
    }
    if (auto* body = shell->getComponent<engine::Rigidbody>()) {
        // A reused body may still carry motion from its last throw, which would add to the
        // impulse.
        body->setVelocity(engine::Vec3(0.0f));
        body->setAngularVelocity(engine::Vec3(0.0f));
        body->addForce(impulse, engine::ForceMode::Impulse);
    }
    ++ejected_;
    return shell;
}

void ShellEjection::expire(double now, float lifetime) {
    for (auto& s : shells_) {
        engine::GameObject* go = s.object.get();
        // Strictly greater: a case born at 10 with a lifetime of 5 is still out at 15.
        if (go && go->activeSelf() && now - s.bornAt > lifetime) go->setActive(false);
    }
}

std::size_t ShellEjection::live() const {
    return static_cast<std::size_t>(std::count_if(shells_.begin(), shells_.end(), [](const Shell& s) {
        const engine::GameObject* go = s.object.get();
        return go && go->activeSelf();
    }));
}

}  // namespace game
