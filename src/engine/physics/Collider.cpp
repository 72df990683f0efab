/*
 * Ties a collider's life cycle to the physics world: enabling registers it, disabling removes it,
 * and destruction makes the world forget it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // Null both for a collider without an entry and for one without a body.
    return entry_ && entry_->body ? &entry_->body->rigidbody : nullptr;
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->addCollider(*this);
}

void Collider::onDisable() {
    // Goes through the entry's owner, so the collider leaves the very world that holds its entry.
    if (entry_) entry_->owner.removeCollider(*this);
}

void Collider::onDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->forgetCollider(*this);
}

void Collider::reportBadShape(const std::string& why) const {
    log::errorf("{} on '{}': {}; it takes no part in physics", typeName(), gameObject().name(), why);
}

void Collider::reflect(Reflection<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

}  // namespace engine
