#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstddef>
#include <memory>

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

class BodyEntry;

// How the physics world represents one registered collider: as its own Bullet object (static,
// kinematic or trigger), or as a child of its dynamic body's compound shape.
class ColliderEntry {
public:
    static constexpr int kUserIndex = 1;

    ColliderEntry(PhysicsWorld& owner, Collider& collider);
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    PhysicsWorld& owner;
    Collider& collider;
    BodyEntry* body = nullptr;
    bool inCompound = false;
    int childIndex = -1;
    bool inWorld = false;  // the standalone object is in the Bullet world
    // Checked before every query, not only before steps.
    bool hot = false;
    int stillScans = 0;
    std::size_t slot = 0;
    std::unique_ptr<BuiltShape> shape;  // null when the collider's parameters cannot make one
    bool built = false;
    btCollisionObject object;

    // What the shape and the pose were last built from.
    Vec3 scale{0.0f};
    Collider::ShapeKey key{};
    Vec3 center{0.0f};
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool trigger = false;
    int layer = 0;
    btTransform poseInBody = btTransform::getIdentity();

    int group() const;
    bool wantsCompound() const;
    // World pose of the shape, from the last synced object pose.
    btTransform shapePose() const;
    // Pose of the shape in its body's frame, from the local transforms in between only, so that
    // the body's own motion never makes it drift.
    btTransform poseInBodyFrame() const;
    // Rebuilds the shape when the scale or the collider's parameters differ from the last build.
    bool refreshShape(const Vec3& worldScale);
    void applyFlags(bool kinematic);
};

}  // namespace engine::detail
