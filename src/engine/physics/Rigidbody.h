#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;

namespace engine {

namespace detail {
class BodyEntry;
}

// Moves its object and the colliders on it and on its descendants (up to a nearer body).
// A dynamic body is simulated and writes its pose back to the transform after each physics step:
// in Bullet it is one rigid body whose compound shape holds its solid colliders, while its
// triggers and triangle meshes stay separate objects that follow their transforms. A kinematic
// body follows its transform (tweens, paths, animation); each of its colliders is a separate
// kinematic object, which dynamic bodies bump into and which is never pushed back. The centre of
// mass is the object's origin. Field changes made from code take effect at the next query or step.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    // Radians per second.
    float maxAngularVelocity = 7.0f;

    // A kinematic body reports what was set; it starts with it once it stops being kinematic.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // Radians per second, capped at maxAngularVelocity.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    // Applies at once; a body that stops being kinematic starts falling from where it is.
    void setKinematic(bool kinematic);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes away from `centre`, as if from a point `upwardsModifier` below it, so bodies also lift.
    // Full strength at the centre, falling linearly to nothing at `radius` (radius 0: no fall-off).
    void addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    Vec3 worldCenterOfMass() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Rigidbody>& r);

private:
    friend class PhysicsWorld;
    friend class detail::BodyEntry;
    // The simulated Bullet body, brought up to date; null while kinematic or unregistered.
    btRigidBody* simulated() const;

    detail::BodyEntry* entry_ = nullptr;
    // Held while there is no simulated body.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
};

}  // namespace engine
