#pragma once

#include "engine/core/Math.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class ColliderEntry;

// How the physics world represents one registered Rigidbody. A dynamic body is one Bullet rigid
// body whose compound shape holds its solid convex colliders; a kinematic body has no Bullet body
// of its own, its colliders are kinematic objects that follow their transforms.
class BodyEntry {
public:
    static constexpr int kUserIndex = 2;

    struct Settings {
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.0f;
        bool useGravity = true;
        bool isKinematic = false;
        bool freezeRotation = false;
        bool operator==(const Settings&) const = default;
    };

    BodyEntry(PhysicsWorld& owner, Rigidbody& rigidbody);
    ~BodyEntry();
    BodyEntry(const BodyEntry&) = delete;
    BodyEntry& operator=(const BodyEntry&) = delete;

    PhysicsWorld& owner;
    Rigidbody& rigidbody;
    std::vector<ColliderEntry*> members;   // every collider that moves with this body
    std::vector<ColliderEntry*> children;  // the compound's children, by child index
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> body;  // only while dynamic
    bool inWorld = false;
    std::size_t slot = 0;
    Settings applied;
    Vec3 preStepVelocity{0.0f};
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool dynamic() const { return body != nullptr; }
    Settings wanted() const;
    int group() const;
    // Creates or drops the Bullet body to match the kinematic flag; the caller re-places members.
    void setDynamic(bool dynamic);
    // Puts the members marked inCompound into the compound and applies the settings.
    void rebuild(const Vec3& gravity);
    void applySettings(const Vec3& gravity);
    // A transform moved by code carries the body along; true when it had moved.
    bool pullPose(bool force = false);
    void pushPose();
    void limitAngularSpeed();
    void recordVelocity();
};

}  // namespace engine::detail
