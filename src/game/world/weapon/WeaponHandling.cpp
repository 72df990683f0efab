/*
 * Looks after a gun between shots: its visibility, sprint limits, fire mode, voice pitch,
 * flashlight and roll. The methods keep nothing of their own between calls; all state lives in the
 * WeaponBehavior passed in. Order has an effect, since handleSprintState decides canShoot and
 * handleFireModeSelection then refuses to switch without it. Missing collaborators are tolerated
 * by skipping the part that needs them.
 */
#include "game/world/weapon/WeaponHandling.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "game/world/look/InputControl.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/PlayerMotor.h"
#include "kit/SightZoom.h"

namespace game {

void WeaponHandling::handleHiding(WeaponBehavior& w) {
    if (engine::GameObject* mesh = w.weaponMesh.get()) {
        const bool show = !(w.nonReloadWeapon && w.ammo <= 0);
        if (mesh->activeSelf() != show) mesh->setActive(show);
    }
    const kit::PlayerMotor* motor = w.FPSWalkerComponent.get();
    if (!motor) return;
    if (motor->hideWeapon) w.CancelWeaponPull();
    if (kit::SightZoom* sight = w.SightZoomComponent.get()) {
        // Written on every pass, so the offset returns to 0 by itself once climbing ends.
        sight->climbOffset = motor->climbing ? (w.meleeSwingDelay > 0.0f ? -1.4f : -0.4f) : 0.0f;
    }
}

void WeaponHandling::handleSprintState(WeaponBehavior& w, float now) {
    const bool sprint = w.sprinting();
    const kit::PlayerMotor* motor = w.FPSWalkerComponent.get();
    const bool climbing = motor && motor->climbing;
    if (!sprint) {
        // Only the pass that sees the sprint end stamps the time; stamping each pass would keep
        // pushing the recovery forward.
        if (w.sprintStateOn_) w.recoveryTime = now;
        w.sprintReloadState = false;
        w.canShoot = !climbing;
    } else {
        w.canShoot = !climbing && w.zoomed() && !w.reloading_ && w.meleeSwingDelay <= 0.0f;
    }
    w.sprintStateOn_ = sprint;
}

void WeaponHandling::handleFireModeSelection(WeaponBehavior& w) {
    const InputControl* input = w.InputComponent.get();
    if (!input || !(input->fireModePress || input->xboxDpadUpPress)) return;
    if (!w.fireModeSelectable || !w.canShoot || w.reloading_) return;
    w.semiAuto = !w.semiAuto;
    // The several-projectile case ignores the mode just chosen, while a single projectile uses 3.5
    // or 6.5 according to the flipped semiAuto.
    if (w.projectileCount > 1) {
        w.muzzleFlashReduction = 2.0f;
    } else {
        w.muzzleFlashReduction = w.semiAuto ? 3.5f : 6.5f;
    }
    w.playClick();
}

void WeaponHandling::followTimeScaleWithVoices(WeaponBehavior& w) {
    const float scale = w.world().clock().timeScale();
    // A source shared with firefx is left to the loop below, which includes firePitch: 1.2 at half
    // speed gives 0.6.
    if (engine::AudioSource* other = w.otherfx.get(); other && other != w.firefx.get())
        other->setPitch(scale);
    for (engine::AudioSource* v : {w.firefx.get(), w.autoFireAsource1.get(), w.autoFireAsource2.get()}) {
        if (v) v->setPitch(w.firePitch * scale);
    }
}

void WeaponHandling::handleFlashlight(WeaponBehavior& w) {
    if (!w.useLight) return;
    // Aimed before the input check, so the spot follows its base on frames without a key press,
    // even while switched off.
    if (engine::Light* s = w.spot.get(); s && w.lightBaseObj) {
        engine::Quat q = w.lightBaseObj->rotation();
        if (w.flipLightFacing) q = q * engine::math::angleAxis(180.0f, engine::kUp);
        s->transform().setRotation(q);
    }
    const InputControl* input = w.InputComponent.get();
    if (!input || !(input->flashlightPress || (w.useZoomSwitch && input->zoomPress))) return;
    setFlashlight(w, !w.lightOn);
    w.playClick();
}

// Makes no sound; the click belongs to the caller that handles the key.
void WeaponHandling::setFlashlight(WeaponBehavior& w, bool on) {
    if (!w.useLight) return;
    w.lightOn = on;
    if (engine::GameObject* cone = w.lightConeMesh.get()) cone->setActive(on);
    for (engine::Light* l : {w.spot.get(), w.point.get()}) {
        if (l) l->setEnabled(on);
    }
}

void WeaponHandling::weaponRoll(WeaponBehavior& w) {
    const engine::Clock& clock = w.world().clock();
    // A paused game would give a zero time step, which the smoothing below cannot use.
    if (!w.doWeaponRoll || clock.timeScale() <= 0.0f || clock.deltaTime() <= 0.0f || w.deadZoneAiming())
        return;
    const float sdt = clock.smoothDeltaTime();
    const float now = static_cast<float>(clock.time());
    const float speed = w.zoomed() && w.meleeSwingDelay > 0.0f ? 0.2f : w.rollSmoothSpeed;
    float neutral = 0.0f;
    // For one fireRate after a shot the neutral roll stays 0, so firing pulls the gun upright out
    // of a block or backstab tilt.
    if (now - w.shootStartTime > w.fireRate) {
        if (w.backstabState) {
            neutral = w.backstabRoll;
        } else if (w.blockState) {
            neutral = w.blockRoll;
        }
    }
    w.smoothedStrafe_ = engine::math::lerp(w.smoothedStrafe_, w.horizontal, 7.0f * sdt);
    // From 0 towards a blockRoll of 30 at speed 0.15 the drive is 4.5. deltaAngle takes the short
    // way round, so 350 to 10 counts as 20.
    float drive = engine::math::deltaAngle(w.rollRot, neutral) * speed;
    if (!w.zoomed() || w.blockState) {
        // The player's walk bob is the motor's; a player who stands still adds none.
        const kit::SightZoom* sight = w.SightZoomComponent.get();
        drive += (sight ? sight->side : 0.0f) * w.rollSwayAmt - w.smoothedStrafe_ * w.strafeRoll;
    }
    // The factor 60 * sdt is 1 at 60 frames a second and 2 at 30, so the drive covers a similar
    // angle per second at either rate.
    w.rollRot = engine::math::smoothDampAngle(w.rollRot, w.rollRot + 60.0f * sdt * drive, w.rollVelocity_,
                                              WeaponPose::kAngleSmoothing, sdt);
    w.randZkick = engine::math::moveTowards(w.randZkick, 0.0f, w.kickRollAmt * clock.deltaTime());
}

}  // namespace game
