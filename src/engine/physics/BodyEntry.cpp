/*
 * Keeps a Bullet body and its Rigidbody component in agreement. setDynamic() creates or drops the
 * body, rebuild() refills the compound from members, and applySettings() copies mass, damping and
 * gravity across. Poses travel both ways: pullPose() carries a transform moved by code into
 * Bullet, and pushPose() writes the simulated pose back. writtenPosition and writtenRotation hold
 * the last agreed pose, which is how the two directions are told apart.
 */
#include "engine/physics/BodyEntry.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Drag removes drag*dt of the speed per step; Bullet damps by (1 - d)^dt.
float bulletDamping(float drag) {
    if (drag <= 0.0f) return 0.0f;
    float dt = Clock::kFixedStep;
    // With drag 1 and a step of 0.02, keep is 1 / 1.02 = 0.980. Raised to the 50 steps in a second
    // it is 0.371, so the damping is 0.629, and Bullet's (1 - 0.629)^0.02 gives 0.980 again.
    float keep = 1.0f / (1.0f + drag * dt);
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

BodyEntry::BodyEntry(PhysicsWorld& o, Rigidbody& rb) : owner(o), rigidbody(rb) {}

BodyEntry::~BodyEntry() = default;

BodyEntry::Settings BodyEntry::wanted() const {
    // Bullet treats mass 0 as a static body, so the floor keeps a dynamic one movable.
    return {std::max(rigidbody.mass, kMinMass),
            rigidbody.drag,
            rigidbody.angularDrag,
            rigidbody.useGravity,
            rigidbody.isKinematic,
            rigidbody.freezeRotation};
}

int BodyEntry::group() const {
    std::uint32_t bits = 0;
    for (const ColliderEntry* c : children) bits |= math::layerBit(c->layer);
    if (bits == 0) bits = math::layerBit(rigidbody.gameObject().layer());
    return static_cast<int>(bits);
}

void BodyEntry::setDynamic(bool dyn) {
    if (dyn == dynamic()) return;
    if (!dyn) {
        // Nothing here removes the body from the Bullet world, so that must have happened already.
        body.reset();
        rigidbody.velocity_ = Vec3(0.0f);
        rigidbody.angularVelocity_ = Vec3(0.0f);
        return;
    }
    // The inertia is still zero here, so applySettings() must follow before the body can spin. The
    // body points at compound, which is declared before it and therefore outlives it.
    btRigidBody::btRigidBodyConstructionInfo info(wanted().mass, nullptr, &compound);
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(kUserIndex);
    // Without this flag, adding the body to the world would overwrite the gravity set in
    // applySettings().
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    Transform& t = rigidbody.transform();
    writtenPosition = t.position();
    writtenRotation = t.rotation();
    body->setWorldTransform(toBt(writtenPosition, writtenRotation));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setLinearVelocity(toBt(rigidbody.velocity_));
    body->setAngularVelocity(toBt(rigidbody.angularVelocity_));
}

void BodyEntry::rebuild(const Vec3& gravity) {
    for (int i = compound.getNumChildShapes() - 1; i >= 0; --i) compound.removeChildShapeByIndex(i);
    children.clear();
    for (ColliderEntry* m : members) {
        m->childIndex = -1;
        if (!m->inCompound) continue;
        // A collider's childIndex, its place in children and its place in the compound are the
        // same number, so an index from Bullet leads back to the collider.
        m->childIndex = static_cast<int>(children.size());
        compound.addChildShape(m->poseInBody, &m->shape->shape());
        children.push_back(m);
    }
    compound.recalculateLocalAabb();
    applySettings(gravity);
}

void BodyEntry::applySettings(const Vec3& gravity) {
    applied = wanted();
    if (!body) return;
    btVector3 inertia(0, 0, 0);
    if (children.empty()) {
        // An empty compound has no extent to compute from, so a solid cube of edge 1 stands in: m
        // * (1 + 1) / 12 = m / 6.
        inertia.setValue(applied.mass / 6.0f, applied.mass / 6.0f, applied.mass / 6.0f);
    } else {
        compound.calculateLocalInertia(applied.mass, inertia);
    }
    body->setMassProps(applied.mass, inertia);
    body->updateInertiaTensor();
    body->setGravity(applied.useGravity ? toBt(gravity) : btVector3(0, 0, 0));
    body->setDamping(bulletDamping(applied.drag), bulletDamping(applied.angularDrag));
    body->setAngularFactor(applied.freezeRotation ? 0.0f : 1.0f);
    // A zero angular factor blocks new spin but leaves existing spin running, so that is cleared
    // as well.
    if (applied.freezeRotation) body->setAngularVelocity(btVector3(0, 0, 0));
}

bool BodyEntry::pullPose(bool force) {
    Transform& t = rigidbody.transform();
    Vec3 p = t.position();
    Quat r = t.rotation();
    if (!force && p == writtenPosition && r == writtenRotation) return false;
    writtenPosition = p;
    writtenRotation = r;
    if (body) {
        body->setWorldTransform(toBt(p, r));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        // A sleeping body would otherwise hang at its new place without falling.
        body->activate(true);
    }
    return true;
}

void BodyEntry::pushPose() {
    // A sleeping body has not moved, so its transform is left alone.
    if (!body || !body->isActive()) return;
    const btTransform& tr = body->getWorldTransform();
    Transform& t = rigidbody.transform();
    t.setPositionAndRotation(toVec3(tr.getOrigin()), toQuat(tr.getRotation()));
    // Read back what the transform holds, so that only a move by code counts as a teleport.
    writtenPosition = t.position();
    writtenRotation = t.rotation();
}

void BodyEntry::limitAngularSpeed() {
    if (!body) return;
    float limit = std::max(rigidbody.maxAngularVelocity, 0.0f);
    btVector3 w = body->getAngularVelocity();
    // Only the length changes: a limit of 7 turns (0, 10, 0) into (0, 7, 0). A limit of 0 stops
    // any spin.
    if (w.length2() > limit * limit) body->setAngularVelocity(w.normalized() * limit);
}

void BodyEntry::recordVelocity() {
    preStepVelocity = rigidbody.velocity();
}

}  // namespace engine::detail
