/*
 * Connects a body's fields and stored velocities to the Bullet body that simulates it. Enabling
 * registers it with the PhysicsWorld, and while entry_ is set its owner leads back to that world.
 * Reads and pushes go through simulated(), which applies pending field changes first. When that
 * gives null, velocities come from the stored copies and pushes are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace engine {
namespace {

bool actsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// Acceleration and VelocityChange are per unit of mass.
btVector3 massScaled(btRigidBody& body, const Vec3& v, ForceMode mode) {
    bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet keeps the inverse mass, which is 0 for an immovable body; the test avoids dividing by
    // it.
    float mass = body.getInvMass() > 0.0f ? 1.0f / body.getInvMass() : 0.0f;
    // With mass 2, an acceleration of (0, 3, 0) becomes a force of (0, 6, 0).
    return detail::toBt(perMass ? v * mass : v);
}

Vec3 capped(const Vec3& w, float limit) {
    float speed = glm::length(w);
    limit = std::max(limit, 0.0f);
    // Scales the whole vector so the axis of rotation is kept: speed 14 with limit 7 halves it. A
    // zero vector is returned as it is, so there is no division by zero.
    return speed > limit ? w * (limit / speed) : w;
}

}  // namespace

btRigidBody* Rigidbody::simulated() const {
    if (!entry_) return nullptr;
    // The refresh can change whether a Bullet body exists, so the pointer is read only afterwards.
    entry_->owner.refreshBody(*entry_);
    return entry_->body.get();
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = simulated()) return detail::toVec3(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    // Stored even when a simulated body exists, and before simulated() runs its refresh.
    velocity_ = v;
    if (btRigidBody* b = simulated()) {
        b->activate(true);
        b->setLinearVelocity(detail::toBt(v));
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = simulated()) return detail::toVec3(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    angularVelocity_ = capped(w, maxAngularVelocity);
    if (btRigidBody* b = simulated()) {
        b->activate(true);
        // Frozen rotation sends zero to Bullet, while angularVelocity_ still holds the capped
        // request.
        b->setAngularVelocity(detail::toBt(freezeRotation ? Vec3(0.0f) : angularVelocity_));
    }
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (entry_) entry_->owner.refreshBody(*entry_);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    btRigidBody* b = simulated();
    if (!b) return;
    // A resting body sleeps, and a sleeping body ignores pushes.
    b->activate(true);
    if (actsAtOnce(mode)) {
        b->applyCentralImpulse(massScaled(*b, force, mode));
    } else {
        b->applyCentralForce(massScaled(*b, force, mode));
    }
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = simulated();
    if (!b) return;
    b->activate(true);
    // Bullet expects the point of application relative to the centre of mass, not in world space.
    btVector3 arm = detail::toBt(worldPoint) - b->getCenterOfMassPosition();
    if (actsAtOnce(mode)) {
        b->applyImpulse(massScaled(*b, force, mode), arm);
    } else {
        b->applyForce(massScaled(*b, force, mode), arm);
    }
}

void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!simulated()) return;
    Vec3 at = worldCenterOfMass();
    float falloff = 1.0f;
    if (radius > 0.0f) {
        float distance = glm::length(at - centre);
        // Stops at the edge too, so the fall-off below stays above zero.
        if (distance >= radius) return;
        // At distance 2.5 with radius 10 this gives 0.75.
        falloff = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered point; the fall-off above is measured from the real
    // centre.
    Vec3 away = at - (centre - Vec3(0.0f, upwardsModifier, 0.0f));
    float len = glm::length(away);
    // A body right at the push point has no direction to normalise, so it goes straight up.
    Vec3 direction = len > 1e-6f ? away / len : kUp;
    addForce(direction * (force * falloff), mode);
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = simulated();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = simulated()) b->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = simulated()) return detail::toVec3(b->getCenterOfMassPosition());
    return transform().position();
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->addBody(*this);
}

void Rigidbody::onDisable() {
    if (entry_) entry_->owner.removeBody(*this);
}

void Rigidbody::reflect(Reflection<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .method("setKinematic", &Rigidbody::setKinematic)
        .method("wakeUp", &Rigidbody::wakeUp);
}

}  // namespace engine
