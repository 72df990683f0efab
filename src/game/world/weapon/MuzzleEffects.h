#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// The muzzle flash (a star of quads whose tint alpha fades after each shot), the muzzle light that
// follows it out, and where the gun's smoke puffs are placed in front of the eye.
class MuzzleEffects {
public:
    // Finds the flash's renderers and the light, hides them and reads the flash's tint colour.
    void capture(engine::Transform* flash, engine::GameObject* lightObj);
    bool hasFlash() const { return !renderers_.empty(); }

    // Shows the flash in `tint` with `alpha`, turned `turnDegrees` about its forward axis.
    void show(engine::Color tint, float alpha, float turnDegrees);
    void lightUp(float intensity, float now);
    // One frame of fading: the flash loses `reduction` alpha per second and hides at 0; the light waits
    // `lightDelay` after it was lit, then loses `lightReduction` intensity per second.
    void fade(float reduction, float lightDelay, float lightReduction, float now, float dt);

    bool flashVisible() const { return visible_; }
    float flashAlpha() const { return alpha_; }
    engine::Color flashTint() const { return tint_; }
    bool lightOn() const;

    // Where a puff of smoke starts: in front of the eye along the gun's line, offset right and up by
    // `offset` unless the sight is up.
    static engine::Vec3 smokePoint(const engine::Transform& camera, engine::Vec3 offset, bool sideOffset,
                                   float smokeForward, engine::Vec3 weaponLookDirection);
    // Moves the system there and puffs one second's emission of particles.
    static void puff(engine::ParticleSystem& smoke, engine::Vec3 at, float alpha);

private:
    void setAlpha(float alpha);

    engine::Ref<engine::Transform> flash_;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
    engine::Ref<engine::Light> light_;
    engine::Color tint_{1, 1, 1, 0};
    float alpha_ = 0.0f;
    bool visible_ = false;
    float litAt_ = -16.0f;
};

}  // namespace game
