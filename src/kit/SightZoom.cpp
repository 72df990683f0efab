/*
 * Moves the camera's field of view each frame by a share of what is left to its target.
 * `targetFov` picks that target from the player's `zoomed` flag and the gun the rack has drawn,
 * and `start` sets the default as the point to ease from. Without a camera nothing happens.
 */
#include "kit/SightZoom.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "kit/PlayerVitals.h"
#include "kit/WeaponRack.h"

#include <algorithm>
#include <cmath>

namespace kit {

SightZoom::~SightZoom() = default;

void SightZoom::start() {
    if (engine::Camera* camera = mainCamera.get()) camera->fieldOfView = defaultFov;
}

float SightZoom::targetFov() const {
    PlayerVitals* vitals = playerVitals.get();
    WeaponRack* rack = weaponRack.get();
    RackWeapon* weapon = rack ? rack->currentWeaponBehavior() : nullptr;
    // If the vitals, the rack or the drawn weapon is missing, the default applies.
    return vitals && vitals->zoomed && weapon ? weapon->zoomFOV : defaultFov;
}

void SightZoom::update() {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    float target = targetFov();
    // At speed 10 a frame of 0.02 s gives 0.2, so a view going from 60 to 20 moves to 52. The
    // clamp keeps a frame longer than 0.1 s from overshooting.
    float t = std::clamp(zoomSpeed * world().clock().deltaTime(), 0.0f, 1.0f);
    camera->fieldOfView += (target - camera->fieldOfView) * t;
    // Closing a share each frame only creeps towards the target, so the last hundredth is snapped.
    if (std::abs(camera->fieldOfView - target) < 0.01f) camera->fieldOfView = target;
}

void SightZoom::reflect(engine::Reflection<SightZoom>& r) {
    r.field("defaultFov", &SightZoom::defaultFov)
        .field("zoomSpeed", &SightZoom::zoomSpeed)
        .field("mainCamera", &SightZoom::mainCamera)
        .field("playerVitals", &SightZoom::playerVitals)
        .field("weaponRack", &SightZoom::weaponRack)
        .field("weaponCameraObj", &SightZoom::weaponCameraObj)
        .field("rollReturnSpeed", &SightZoom::rollReturnSpeed)
        .field("rollReturnSpeedSwim", &SightZoom::rollReturnSpeedSwim)
        .field("sprintStrafeRoll", &SightZoom::sprintStrafeRoll)
        .field("walkStrafeRoll", &SightZoom::walkStrafeRoll)
        .field("lookRoll", &SightZoom::lookRoll)
        .field("swimLookRoll", &SightZoom::swimLookRoll)
        .field("btLookRoll", &SightZoom::btLookRoll)
        .field("perlinHeight", &SightZoom::perlinHeight)
        .field("camBobPerlinAmt", &SightZoom::camBobPerlinAmt);
}

RIDGELINE_COMPONENT(SightZoom, "SightZoom");

}  // namespace kit
