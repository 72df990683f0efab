/*
 * Draws one random kick per shot from the settings and stance, then applies it to whatever the
 * caller chooses: the camera's rotation, the scope offset or the look's recoil offsets. Nothing is
 * stored here, so the same Kick should be passed to each call for a shot if the effects are to
 * agree.
 */
#include "game/world/weapon/RecoilKick.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/world/look/SmoothMouseLook.h"

#include <cmath>

namespace game {
namespace {

constexpr float kCameraKickShare = 0.1f;
// A scoped kick jumps the picture by about a sixth of its height.
constexpr float kScopeKickShare = 0.5f;

}  // namespace

float RecoilKick::stanceFactor(const Stance& stance) {
    if ((stance.zoomed || stance.prone) && !stance.melee) return 1.0f;
    // Crouching raises the factor only while moving; crouched and still kicks like standing.
    return stance.crouched && stance.moving ? 2.75f : 1.75f;
}

RecoilKick::Kick RecoilKick::draw(const Settings& s, const Stance& stance) {
    const bool steady = (stance.zoomed || stance.prone) && !stance.melee;
    const float factor = stanceFactor(stance);
    const float up = s.kickUp * factor;
    const float side = s.kickSide * factor;
    const float roll = steady ? s.kickRoll : s.kickRoll * 0.5f;
    Kick k;
    k.side = engine::Random::range(-2.0f * side, 2.0f * side);
    // Up is never near zero: a kickUp of 7 gives 10.5 to 14 when steady (factor 1) and 18.375 to
    // 24.5 at factor 1.75. Side, by contrast, is centred on 0.
    k.up = engine::Random::range(1.5f * up, 2.0f * up);
    if (!stance.dzAiming) {
        // Picks a direction first, then a size between half and full, so the roll is always
        // visible: 7.5 to 15 either way for a steady kickRoll of 15.
        k.roll = engine::Random::range(0.0f, 1.0f) < 0.5f ? engine::Random::range(-roll, -0.5f * roll)
                                                          : engine::Random::range(0.5f * roll, roll);
    }
    return k;
}

void RecoilKick::kickCamera(engine::Transform& camera, const Kick& kick) {
    const engine::Vec3 e = camera.localEulerAngles();
    const engine::Quat kicked = engine::math::fromEuler({e.x - kick.up, e.y - kick.side, e.z});
    camera.setLocalRotation(engine::math::slerp(camera.localRotation(), kicked, kCameraKickShare));
}

void RecoilKick::kickScope(SmoothMouseLook& look, const Kick& kick) {
    look.scopeKick += kick.up * kScopeKickShare;
}

void RecoilKick::climbView(SmoothMouseLook& look, const Settings& s, const Stance& stance, const Kick& kick) {
    if (!s.useViewClimb || stance.dzAiming) return;
    const bool sideClimb = s.viewClimbSide > 0.0f || s.viewClimbRight > 0.0f;
    if (!s.useRecoilIncrease) {
        if (s.viewClimbUp > 0.0f) look.recoilY += kick.up * 0.125f * s.viewClimbUp;
        if (sideClimb) look.recoilX += s.viewClimbRight + kick.side * 0.25f * s.viewClimbSide;
        return;
    }
    float f = 1.2f;
    if (stance.prone) {
        f = 0.5f;
    } else if (stance.bulletsJustFired > s.shotsBeforeRecoil) {
        // Grows with each shot past the threshold: with 4 free shots and a viewKickIncrease of
        // 1.75, the fifth gives 2^0.686, about 1.6, and the sixth about 2.1. Prone is tested first
        // and stays at 0.5.
        f = std::pow(static_cast<float>(stance.bulletsJustFired - s.shotsBeforeRecoil + 1),
                     1.2f / s.viewKickIncrease);
    }
    // At the base f of 1.2, up climbs at 0.2 and side at 0.6 of the amounts used without recoil
    // increase.
    if (s.viewClimbUp > 0.0f) look.recoilY += f / 6.0f * (kick.up * 0.125f * s.viewClimbUp);
    if (sideClimb) look.recoilX += f * 0.5f * (s.viewClimbRight + kick.side * 0.25f * s.viewClimbSide);
}

}  // namespace game
