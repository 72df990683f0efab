#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The drawn gun's pose beyond its clips: the three gun angles eased to their targets on the weapon
// object, and the roll, kick roll and landing drop applied to the visible mesh on top of whatever
// pose its clip gave it this frame. The weapon object's forward is the shot's line, so nothing here
// turns it off its targets.
class WeaponPose {
public:
    static constexpr float kAngleSmoothing = 0.14f;

    // The mesh's rest pose, taken once the prefab is in place.
    void capture(engine::GameObject* mesh);
    // Jumps the gun angles to their targets.
    void resetAngles(engine::Transform& weapon, engine::Vec3 targets);
    void easeAngles(engine::Transform& weapon, engine::Vec3 targets, float dt);

    // Degrees about the mesh's forward axis, through `pivot` (world).
    void setRoll(float degrees) { rollRot_ = degrees; }
    float roll() const { return rollRot_; }
    // Units the mesh sits below its pose.
    void setDrop(float units) { drop_ = units; }
    // Applies roll and drop; call after the animation system has posed the mesh this frame.
    void apply(const engine::Vec3& pivot);

    engine::Vec3 angles() const { return angles_; }
    engine::GameObject* mesh() const;

private:
    engine::Ref<engine::GameObject> mesh_;
    engine::Ref<engine::Animation> meshAnimation_;
    engine::Vec3 restPosition_{0.0f};
    engine::Quat restRotation_{1, 0, 0, 0};
    engine::Vec3 angles_{0.0f};
    engine::Vec3 angleVelocity_{0.0f};
    float rollRot_ = 0.0f;
    float drop_ = 0.0f;
};

}  // namespace game
