/*
 * Drives the player camera in one of two modes, picked each frame by thirdPersonActive. In first
 * person, followEye places the rig and camera on a smoothed copy of the player's position, then
 * turnView eases the local rotation to level and adds bob, clip, lean and strafe angles on top. In
 * third person, orbit places the camera in world space behind the player instead. toggleView runs
 * before either, so a switch to the orbit takes effect in the same frame, and landingDip runs
 * after both. The other components are looked up once in start, and the per-frame code copes with
 * missing ones by using neutral values or skipping the step.
 */
#include "game/world/look/CameraControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/SmoothMouseLook.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WorldRecenter.h"

#include <algorithm>

namespace game {
namespace {

// The first second after a load settles the view to level fast, whatever it was left at.
constexpr float kLoadSettleSpeed = 32.0f;
constexpr float kLoadSettleSeconds = 1.0f;
// After the player starts moving, the eye follows at once for this long before it smooths.
constexpr float kMoveGrace = 0.75f;
// A smoothing time like camSmoothSpeed, used while the player hangs under some other parent than
// at the start.
constexpr float kDetachedSmoothing = 0.01f;
// Multiplied by the frame time, so a clip rate of 2 adds 2 degrees in a frame of 1/75 s.
constexpr float kClipRateScale = 75.0f;
// A fall shorter than this still counts as standing on the ground.
constexpr float kLandFallLimit = 1.25f;
// The orbit: distance easing, turn easing per 1/60 s, the wheel's pull, the line of sight's easing,
// the easing of the shoulder offset and the head point's rise over the shoulder offset.
constexpr float kOrbitDistanceRate = 9.0f;
// Works out at 21 per second, which is a slerp step of 0.35 in a frame of 1/60 s.
constexpr float kOrbitTurnRate = 0.35f * 60.0f;
constexpr float kWheelPull = 5.0f;
constexpr float kClipSmoothing = 0.15f;
constexpr float kClipSlack = 0.5f;
constexpr float kShoulderRate = 6.0f;
constexpr float kHeadRise = 1.25f;
constexpr float kSwitchBackSmoothing = 0.075f;
// Smoothing only creeps up on zero, so the switch back ends early: with the default switch
// distance, below 0.65 + 0.2 = 0.85.
constexpr float kSwitchBackSlack = 0.2f;
// A recentred world: the eye jumps with the player rather than gliding across the shift.
constexpr float kRecenterGrace = 0.1f;

}  // namespace

void CameraControl::start() {
    findCollaborators();
    currentDistance = 0.0f;
    offsetAmt = offset;
    zoomDistance = 0.0f;
    startSequence("DeactivateComponent", DeactivateComponent());
}

// Only first-person movement stops here. orbit ignores the flag and still places the camera, and
// nothing in this class clears it again.
engine::Sequence CameraControl::DeactivateComponent() {
    co_await engine::waitSeconds(kFollowSeconds);
    stopCamMovement = true;
}

void CameraControl::findCollaborators() {
    if (engine::GameObject* player = playerObj.get()) {
        FPSPlayerComponent.setIfEmpty(player->getComponent<kit::PlayerVitals>());
        FPSWalkerComponent.setIfEmpty(player->getComponent<kit::PlayerMotor>());
        InputComponent.setIfEmpty(player->getComponent<InputControl>());
        // The sight named by the vitals comes first; the player's own component is the fallback
        // when that gave none.
        if (kit::PlayerVitals* vitals = FPSPlayerComponent.get()) {
            IronsightsComponent.setIfEmpty(vitals->sightZoom.get());
        }
        IronsightsComponent.setIfEmpty(player->getComponent<kit::SightZoom>());
        // Remembers the parent the player has at the start. attachedNormally compares against it
        // later, so this must run before the player is moved under a vehicle.
        if (!mainObj_) mainObj_ = player->transform().parent();
    }
    if (engine::Transform* parent = transform().parent()) {
        MouseLookComponent.setIfEmpty(parent->gameObject().getComponent<SmoothMouseLook>());
    }
    AnimationComponent.setIfEmpty(getComponent<engine::Animation>());
    // Searches the whole world root by root and keeps the first match, so this costly walk belongs
    // in start and not in update.
    if (!WorldRecenterComponent) {
        for (engine::GameObject* root : world().roots()) {
            if (auto* recenter = root->getComponentInChildren<kit::WorldRecenter>()) {
                WorldRecenterComponent = recenter;
                break;
            }
        }
    }
}

void CameraControl::update() {
    const engine::Clock& clock = world().clock();
    const float now = static_cast<float>(clock.time());
    const float dt = clock.deltaTime();
    toggleView();
    if (thirdPersonActive) {
        orbit(dt);
    } else {
        // Clip rates are added to the view each frame. Without this reset, the last rate a
        // finished clip wrote would go on turning the camera.
        const engine::Animation* anim = AnimationComponent.get();
        if (!anim || !anim->isPlaying()) {
            CameraYawAmt = 0.0f;
            CameraPitchAmt = 0.0f;
            CameraRollAmt = 0.0f;
        }
        followEye(now, dt);
        if (SmoothMouseLook* look = MouseLookComponent.get()) look->thirdPerson = false;
        const kit::SightZoom* sight = IronsightsComponent.get();
        // Has to come before chooseRollAmounts and turnView, because turnView uses this speed both
        // for the return to level and to scale the roll.
        if (clock.timeSinceSceneLoad() < kLoadSettleSeconds) {
            returnSpeedAmt = kLoadSettleSpeed;
        } else if (sight) {
            returnSpeedAmt = viewUnderwater ? sight->rollReturnSpeedSwim : sight->rollReturnSpeed;
        }
        chooseRollAmounts(clock.timeScale());
        turnView(dt);
    }
    landingDip(now, dt);
}

// Smooths tempLerpPos towards the player's position, shifted sideways by the lean. tempLerpPos and
// dampVel carry the motion from frame to frame, so both must survive between calls.
void CameraControl::followEye(float now, float dt) {
    const engine::GameObject* player = playerObj.get();
    if (!player) return;
    const engine::Transform& body = player->transform();
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    targetPos = body.position() + body.right() * (motor ? motor->leanPos : 0.0f);
    // Must be called before smoothDamp, as it may also move tempLerpPos straight onto the player.
    const float smooth = smoothingTime(now, dt);
    tempLerpPos =
        engine::math::smoothDamp(tempLerpPos, targetPos, dampVel, smooth, world().clock().smoothDeltaTime());
    // The origin offsets are added after the smoothing, so they show at once and never feed back
    // into tempLerpPos.
    camPos = tempLerpPos + body.right() * dampOriginX + engine::Vec3(0.0f, dampOriginY, 0.0f);
    // The smoothing above goes on after the rig is released, which keeps camPos current for orbit
    // to use when there is no rig.
    if (stopCamMovement) return;
    // The parent moves first. In the other order, moving the rig would carry the camera along and
    // off camPos.
    if (engine::Transform* rig = transform().parent()) rig->setPosition(camPos);
    transform().setPosition(camPos);
}

// Gives followEye its smoothing time, where zero means no lag. It tests the world shift first,
// then recent movement, then eases towards the normal time.
float CameraControl::smoothingTime(float now, float dt) {
    const kit::WorldRecenter* recenter = WorldRecenterComponent.get();
    // The window scales with time: at a time scale of 0.5 it covers 0.05 on the clock instead of
    // 0.1.
    if (recenter && now < recenter->worldRecenterTime + kRecenterGrace * world().clock().timeScale()) {
        if (const engine::GameObject* player = playerObj.get()) tempLerpPos = player->transform().position();
        return lerpSpeedAmt;
    }
    if (now < movingTime + kMoveGrace) {
        lerpSpeedAmt = 0.0f;
    } else {
        const float target = attachedNormally() ? camSmoothSpeed : kDetachedSmoothing;
        // Grows by at most the frame time, so going from 0 to the default 0.075 takes 0.075 s and
        // the lag fades in without a jolt.
        lerpSpeedAmt = engine::math::moveTowards(lerpSpeedAmt, target, dt);
    }
    return lerpSpeedAmt;
}

// The player starts under the rig's own root; riding a vehicle parents it to the vehicle, and then the
// eye must keep up with it closely.
bool CameraControl::attachedNormally() const {
    // A player without a parent at the start leaves mainObj_ empty, and the two empty pointers
    // still match.
    const engine::GameObject* player = playerObj.get();
    return !player || player->transform().parent() == mainObj_.get();
}

// Sets the two roll factors that turnView multiplies by strafe and side. Without a sight they keep
// their last values.
void CameraControl::chooseRollAmounts(float timeScale) {
    const kit::SightZoom* sight = IronsightsComponent.get();
    if (!sight) return;
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    if (motor && motor->sprintActive) {
        rollAmt = sight->sprintStrafeRoll;
        // At normal speed the bracket is zero, so sprinting has no look roll. At a time scale of
        // 0.5 the factor is -500 times btLookRoll, against -250 times when walking.
        lookRollAmt = (1.0f - timeScale) * -1000.0f * sight->btLookRoll;
        return;
    }
    rollAmt = sight->walkStrafeRoll;
    // Being underwater wins over slow motion: the swim roll applies whatever the time scale.
    if (!viewUnderwater && timeScale < 1.0f) {
        lookRollAmt = (1.0f - timeScale) * -500.0f * sight->btLookRoll;
    } else {
        lookRollAmt = (viewUnderwater ? sight->swimLookRoll : sight->lookRoll) * -100.0f;
    }
}

void CameraControl::turnView(float dt) {
    engine::Transform& t = transform();
    // Covers a share of the way to level: at speed 4 and 1/60 s about 0.07 of it, at the load
    // speed of 32 about 0.53. The angles are read after this step, so the offsets below build on
    // the eased rotation.
    t.setLocalRotation(engine::math::slerp(t.localRotation(), engine::Quat(1, 0, 0, 0), dt * returnSpeedAmt));
    const engine::Vec3 e = t.localEulerAngles();
    const kit::SightZoom* sight = IronsightsComponent.get();
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const float p = sight ? sight->perlinHeight : 0.0f;
    // Each factor is held at 1 or more, so the noise can strengthen the bob but never weaken it.
    // With no sight, p is zero and the bob drops out.
    const engine::Vec3 perlin =
        sight ? glm::max(sight->camBobPerlinAmt, engine::Vec3(1.0f)) : engine::Vec3(1.0f);
    const float side = sight ? sight->side : 0.0f;
    const float lean = motor ? motor->leanAmt : 0.0f;
    const float strafe = motor ? motor->inputX : 0.0f;
    const float r = returnSpeedAmt;
    // The roll terms share the factor dt * r with the return to level, so they balance it instead
    // of piling up. A lean of 1 adds -3 * dt * r while the return removes dt * r of the roll,
    // which settles at -3 degrees at any frame rate. Dropping the factor from one side would break
    // that balance.
    tempCamAngles = {
        e.x - bobAngles.x * p * perlin.x + CameraPitchAmt * dt * kClipRateScale,
        e.y + bobAngles.y * p * perlin.y + CameraYawAmt * dt * kClipRateScale,
        e.z - bobAngles.z * p * perlin.z + CameraRollAmt * dt * kClipRateScale - 3.0f * lean * dt * r -
            strafe * rollAmt * dt * r - side * lookRollAmt * dt * r,
    };
    t.setLocalEulerAngles(tempCamAngles);
}

// Runs a dip of landTime seconds from the first grounded frame, pushing landValue down in the
// first half and up in the second. With the defaults it reaches about -20 * 0.175 = -3.5 and comes
// back to about zero.
void CameraControl::landingDip(float now, float dt) {
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const float falling = motor ? motor->fallingDistance : 0.0f;
    const bool jumping = motor && motor->jumping;
    landElapsedTime = now - landStartTime;
    if (falling < kLandFallLimit && !jumping) {
        // landState makes one landing start one dip. It begins as false, so the first grounded
        // frame after a load starts a dip too.
        if (!landState) {
            landStartTime = now;
            landElapsedTime = 0.0f;
            landState = true;
        }
    } else if (landState && landElapsedTime >= landTime) {
        // Re-arms only in the air and only once the last dip has run out, so a quick hop cannot
        // restart it halfway.
        landState = false;
    }
    if (landElapsedTime < landTime) {
        landValue += (landElapsedTime > landTime * 0.5f ? 1.0f : -1.0f) * landAmt * dt;
    } else {
        // Frame steps rarely cancel out exactly; this drops what is left over.
        landValue = 0.0f;
    }
    const kit::PlayerVitals* vitals = FPSPlayerComponent.get();
    // The deepest default dip of -3.5 gives about -0.036, or half of that when zoomed.
    gunDown = landValue / (vitals && vitals->zoomed ? 192.0f : 96.0f);
    if (kit::SightZoom* sight = IronsightsComponent.get()) {
        // The weapon gets no dip while the player has only just begun to move.
        sight->jumpAmt = now > movingTime + kMoveGrace ? gunDown : 0.0f;
    }
}

void CameraControl::toggleView() {
    const InputControl* input = InputComponent.get();
    // Presses during the way back are ignored, so a switch cannot be reversed halfway.
    if (!allowThirdPerson || !input || !input->toggleCameraDown || tpSwitching) return;
    if (thirdPersonActive) {
        // Going back only starts here: orbit keeps running, shrinks the distance and calls
        // leaveOrbit when it is short enough. The velocity is cleared so that no earlier switch
        // pushes this one.
        tpSwitching = true;
        distanceVelocity = 0.0f;
    } else {
        enterOrbit();
    }
}

// The gun drawn over the view belongs to the eyes; from behind the player it would hang in the air.
void CameraControl::showGunOverlay(bool shown) {
    const kit::SightZoom* sight = IronsightsComponent.get();
    const engine::GameObject* gunCamera = sight ? sight->weaponCameraObj.get() : nullptr;
    if (!gunCamera) return;
    for (engine::Camera* lens : gunCamera->getComponentsInChildren<engine::Camera>(true))
        lens->setEnabled(shown);
}

// Prepares the state that orbit continues from in the same update: close to the head, with no
// shoulder offset and no pull left from an earlier orbit.
void CameraControl::enterOrbit() {
    thirdPersonActive = true;
    showGunOverlay(false);
    // Must be saved before orbit writes a world position, because leaveOrbit puts the camera back
    // here.
    firstPersonLocal_ = transform().localPosition();
    const engine::Transform* rig = transform().parent();
    camRotation = rig ? rig->rotation() : transform().rotation();
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    // With the defaults this is 0.45, or -0.35 when sprinting, hence the floor at zero for
    // smoothedDistance. orbit then eases it out to half of maxZoom.
    currentDistance = tpModeSwitchZoomDist - (motor && motor->sprintActive ? 1.0f : 0.2f);
    zoomDistance = maxZoom * 0.5f;
    smoothedDistance = std::max(currentDistance, 0.0f);
    clipCorrection_ = 0.0f;
    clipVelocity_ = 0.0f;
    offsetAmt = engine::Vec3(0.0f);
}

// Works in a fixed order: wanted distance, turn, pivot, obstacle pull, then the transform. The
// check for leaving comes last, since leaveOrbit replaces the position written here.
void CameraControl::orbit(float dt) {
    const engine::Clock& clock = world().clock();
    const float sdt = clock.smoothDeltaTime();
    if (SmoothMouseLook* look = MouseLookComponent.get()) look->thirdPerson = true;
    engine::Transform* rig = transform().parent();
    if (!tpSwitching) {
        const float wheel = engine::Input::getAxis("Mouse Scroll Wheel");
        // A positive wheel value brings the camera closer: 0.1 takes 0.5 off the distance, within
        // the zoom limits.
        zoomDistance = std::clamp(zoomDistance - wheel * kWheelPull, minZoom, maxZoom);
    }
    targetDistance = tpSwitching ? 0.0f : zoomDistance;
    if (tpSwitching) {
        currentDistance =
            engine::math::smoothDamp(currentDistance, 0.0f, distanceVelocity, kSwitchBackSmoothing, sdt);
    } else {
        // At 1/60 s this closes 0.15 of the gap, so 0.45 on the way to 5 becomes about 1.13. The
        // cap at 1 stops a long frame from overshooting.
        currentDistance += (targetDistance - currentDistance) * std::min(1.0f, sdt * kOrbitDistanceRate);
    }
    // The orbit follows the look, which turns the rig.
    const engine::Quat aim = rig ? rig->rotation() : camRotation;
    // Dividing by the time scale makes up for the shorter steps of slow motion, so the turn keeps
    // its pace. The floor avoids a division by zero at scale 0.
    const float scale = std::max(clock.timeScale(), 1e-3f);
    camRotation = engine::math::slerp(camRotation, aim, sdt * kOrbitTurnRate / scale);
    const engine::Vec3 shoulderGoal = tpSwitching ? engine::Vec3(0.0f) : offset;
    offsetAmt += (shoulderGoal - offsetAmt) * std::min(1.0f, dt * kShoulderRate);

    const engine::GameObject* player = playerObj.get();
    const engine::Vec3 up = player ? player->transform().up() : engine::kUp;
    const engine::Vec3 eye = rig ? rig->position() : camPos;
    // Height follows the player's up axis and the sideways shift follows the camera's own right;
    // offset.z plays no part.
    targetPos2 = eye + up * (offsetAmt.y * kHeadRise) + camRotation * engine::Vec3(offsetAmt.x, 0.0f, 0.0f);
    direction = camRotation * -engine::kForward;
    // What stands behind pulls the camera in front of it, never out past the wanted distance.
    float pull = 0.0f;
    // With a distance of 5 and a hit at 3, the default padding of -0.5 gives a pull of 3 - 0.5 - 5
    // = -2.5, so the camera settles at 2.5.
    if (currentDistance > 0.0f) {
        if (auto hit = engine::Physics::sphereCast(targetPos2, sphereSizeTpCol, direction, currentDistance,
                                                   clipMask, engine::QueryTriggers::Ignore))
            pull = std::min(0.0f, hit->distance + rayTestPadding - currentDistance);
    }
    // The pull is eased both ways, so the camera does not jump when an obstacle appears or clears.
    clipCorrection_ = engine::math::smoothDamp(clipCorrection_, pull, clipVelocity_, kClipSmoothing, sdt);
    // A very near hit can make the sum negative: at distance 5, a hit at 0.2 gives -0.3. The lower
    // limit keeps the camera from passing through the pivot to the front.
    smoothedDistance = std::clamp(currentDistance + clipCorrection_, 0.0f, targetDistance + kClipSlack);
    transform().setPosition(targetPos2 + direction * smoothedDistance);
    transform().setRotation(camRotation);

    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    if (kit::SightZoom* sight = IronsightsComponent.get(); sight && !(motor && motor->moving)) {
        sight->side = 0.0f;
        sight->raise_ = 0.0f;
    }
    if (tpSwitching && currentDistance < tpModeSwitchZoomDist + kSwitchBackSlack) leaveOrbit();
}

void CameraControl::leaveOrbit() {
    thirdPersonActive = false;
    showGunOverlay(true);
    tpSwitching = false;
    currentDistance = 0.0f;
    smoothedDistance = 0.0f;
    offsetAmt = offset;
    // Needed because followEye no longer writes positions once stopCamMovement is set; the camera
    // would otherwise stay where the orbit left it.
    transform().setLocalPosition(firstPersonLocal_);
    transform().setLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The strings are the registered names, separate from the C++ members, so a renamed member can
// keep its key.
void CameraControl::reflect(engine::Reflection<CameraControl>& r) {
    r.field("playerObj", &CameraControl::playerObj)
        .field("returnSpeedAmt", &CameraControl::returnSpeedAmt)
        .field("landTime", &CameraControl::landTime)
        .field("landAmt", &CameraControl::landAmt)
        .field("camSmoothSpeed", &CameraControl::camSmoothSpeed)
        .field("allowThirdPerson", &CameraControl::allowThirdPerson)
        .field("bobAngles", &CameraControl::bobAngles)
        .field("minZoom", &CameraControl::minZoom)
        .field("maxZoom", &CameraControl::maxZoom)
        .field("verticalMin", &CameraControl::verticalMin)
        .field("verticalMax", &CameraControl::verticalMax)
        .field("CameraYawAmt", &CameraControl::CameraYawAmt)
        .field("CameraPitchAmt", &CameraControl::CameraPitchAmt)
        .field("CameraRollAmt", &CameraControl::CameraRollAmt)
        .field("dampOriginX", &CameraControl::dampOriginX)
        .field("dampOriginY", &CameraControl::dampOriginY)
        .field("offset", &CameraControl::offset)
        .field("sphereSizeTpCol", &CameraControl::sphereSizeTpCol)
        .field("rayTestPadding", &CameraControl::rayTestPadding)
        .field("tpModeSwitchZoomDist", &CameraControl::tpModeSwitchZoomDist)
        .field("clipMask", &CameraControl::clipMask)
        .field("movingTime", &CameraControl::movingTime)
        .field("viewUnderwater", &CameraControl::viewUnderwater)
        .field("thirdPersonActive", &CameraControl::thirdPersonActive);
}

RIDGELINE_COMPONENT(CameraControl, "CameraControl");

}  // namespace game
