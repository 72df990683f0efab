/*
 * Keeps the gun's eased angles on the weapon object and lays roll and drop over the visible mesh.
 * Once capture has stored the rest pose, apply starts from that pose or from the playing clip's
 * and adds the offsets afresh.
 */
#include "game/world/weapon/WeaponPose.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void WeaponPose::capture(engine::GameObject* mesh) {
    mesh_ = mesh;
    meshAnimation_ = mesh ? mesh->getComponent<engine::Animation>() : nullptr;
    if (!mesh) return;
    restPosition_ = mesh->transform().localPosition();
    restRotation_ = mesh->transform().localRotation();
}

engine::GameObject* WeaponPose::mesh() const {
    return mesh_.get();
}

void WeaponPose::resetAngles(engine::Transform& weapon, engine::Vec3 targets) {
    angles_ = targets;
    // Stale velocity would carry the old swing into the next easeAngles call after the jump.
    angleVelocity_ = engine::Vec3(0.0f);
    weapon.setLocalEulerAngles(angles_);
}

void WeaponPose::easeAngles(engine::Transform& weapon, engine::Vec3 targets, float dt) {
    for (int i = 0; i < 3; ++i) {
        angles_[i] =
            engine::math::smoothDampAngle(angles_[i], targets[i], angleVelocity_[i], kAngleSmoothing, dt);
    }
    weapon.setLocalEulerAngles(angles_);
}

void WeaponPose::apply(const engine::Vec3& pivot) {
    engine::GameObject* mesh = mesh_.get();
    if (!mesh) return;
    engine::Transform& t = mesh->transform();
    // A clip that played this frame has just posed the mesh; otherwise it stands at rest.
    const engine::Animation* anim = meshAnimation_.get();
    if (!anim || !anim->isPlaying()) {
        // The offsets below add to the current pose, so without this reset they would pile up: a
        // drop of 0.02 would sink the mesh 0.06 after three frames.
        t.setLocalPosition(restPosition_);
        t.setLocalRotation(restRotation_);
    }
    t.setLocalPosition(t.localPosition() + engine::Vec3(0.0f, -drop_, 0.0f));
    // Rolling after the drop turns the mesh from its lowered position about the pivot.
    if (rollRot_ != 0.0f) t.rotateAround(pivot, t.forward(), rollRot_);
}

}  // namespace game
