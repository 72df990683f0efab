/*
 * Moves the camera and its rig after the player and layers the view rotation on top. start looks
 * up the collaborators and begins the countdown that ends the position writes. In first person,
 * update then follows the eye, picks the return speed and roll amounts, and only then turns the
 * view, because turnView uses both. The landing dip runs in every view and goes to the sight
 * component. Collaborators may be absent, in which case their effects drop out or keep their last
 * values.
 */
#include "game/look/CameraControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/look/SmoothMouseLook.h"
#include "game/weapon/InputControl.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"

#include <algorithm>

namespace game {
namespace {

// The first second after a load settles the view to level fast, whatever it was left at.
constexpr float kLoadSettleSpeed = 32.0f;
constexpr float kLoadSettleSeconds = 1.0f;
// After the player starts moving, the eye follows at once for this long before it smooths.
constexpr float kMoveGrace = 0.75f;
// Smoothing time while the player rides something, much shorter than the default camSmoothSpeed of
// 0.075, so the eye lags less.
constexpr float kDetachedSmoothing = 0.01f;
// Turns the clip rates into degrees per second: a rate of 2 over a frame of 0.02 s adds 2 * 0.02 *
// 75 = 3 degrees.
constexpr float kClipRateScale = 75.0f;
constexpr float kLandFallLimit = 1.25f;

template <typename T>
void findIfUnset(engine::Ref<T>& ref, T* found) {
    // A reference that is already set wins, so the order of the lookups is their order of
    // preference.
    if (!ref && found) ref = found;
}

}  // namespace

void CameraControl::start() {
    findCollaborators();
    currentDistance = 0.0f;
    offsetAmt = offset;
    zoomDistance = 0.0f;
    startSequence("DeactivateComponent", DeactivateComponent());
}

engine::Sequence CameraControl::DeactivateComponent() {
    co_await engine::waitSeconds(kFollowSeconds);
    stopCamMovement = true;
}

void CameraControl::findCollaborators() {
    if (engine::GameObject* player = playerObj.get()) {
        findIfUnset(FPSPlayerComponent, player->getComponent<kit::PlayerVitals>());
        findIfUnset(FPSWalkerComponent, player->getComponent<kit::PlayerMotor>());
        findIfUnset(InputComponent, player->getComponent<InputControl>());
        if (kit::PlayerVitals* vitals = FPSPlayerComponent.get()) {
            // The sight named by the vitals is preferred; the player's own component below is only
            // the fallback.
            findIfUnset(IronsightsComponent, vitals->sightZoom.get());
        }
        findIfUnset(IronsightsComponent, player->getComponent<kit::SightZoom>());
        // Records the player's normal parent for attachedNormally. It must be taken before the
        // player boards a vehicle, or the vehicle would count as normal.
        if (!mainObj_) mainObj_ = player->transform().parent();
    }
    if (engine::Transform* parent = transform().parent()) {
        findIfUnset(MouseLookComponent, parent->gameObject().getComponent<SmoothMouseLook>());
    }
    findIfUnset(AnimationComponent, getComponent<engine::Animation>());
}

void CameraControl::update() {
    const engine::Clock& clock = world().clock();
    const float now = static_cast<float>(clock.time());
    const float dt = clock.deltaTime();
    if (!thirdPersonActive) {
        const engine::Animation* anim = AnimationComponent.get();
        if (!anim || !anim->isPlaying()) {
            // Without a playing clip the rates would keep their last values, and turnView would go
            // on adding them each frame.
            CameraYawAmt = 0.0f;
            CameraPitchAmt = 0.0f;
            CameraRollAmt = 0.0f;
        }
        followEye(now, dt);
        if (SmoothMouseLook* look = MouseLookComponent.get()) look->thirdPerson = false;
        const kit::SightZoom* sight = IronsightsComponent.get();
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

void CameraControl::followEye(float now, float dt) {
    const engine::GameObject* player = playerObj.get();
    if (!player) return;
    const engine::Transform& body = player->transform();
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    targetPos = body.position() + body.right() * (motor ? motor->leanPos : 0.0f);
    const float smooth = smoothingTime(now, dt);
    tempLerpPos =
        engine::math::smoothDamp(tempLerpPos, targetPos, dampVel, smooth, world().clock().smoothDeltaTime());
    // The damp origin is added after the smoothing, so these offsets show at once and do not feed
    // back into tempLerpPos.
    camPos = tempLerpPos + body.right() * dampOriginX + engine::Vec3(0.0f, dampOriginY, 0.0f);
    if (stopCamMovement) return;
    // The rig moves first because it carries the camera with it; the camera is then put on the
    // same point. In the opposite order the rig's move would push the camera off again.
    if (engine::Transform* rig = transform().parent()) rig->setPosition(camPos);
    transform().setPosition(camPos);
}

float CameraControl::smoothingTime(float now, float dt) {
    if (now < movingTime + kMoveGrace) {
        lerpSpeedAmt = 0.0f;
    } else {
        const float target = attachedNormally() ? camSmoothSpeed : kDetachedSmoothing;
        // The smoothing time grows by at most dt per frame, so smoothing eases in after the grace
        // period: at 60 frames per second it takes five frames to get from 0 to 0.075.
        lerpSpeedAmt = engine::math::moveTowards(lerpSpeedAmt, target, dt);
    }
    return lerpSpeedAmt;
}

// The player starts under the rig's own root; riding a vehicle parents it to the vehicle, and then the
// eye must keep up with it closely.
bool CameraControl::attachedNormally() const {
    const engine::GameObject* player = playerObj.get();
    return !player || player->transform().parent() == mainObj_.get();
}

void CameraControl::chooseRollAmounts(float timeScale) {
    const kit::SightZoom* sight = IronsightsComponent.get();
    if (!sight) return;
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    if (motor && motor->sprintActive) {
        rollAmt = sight->sprintStrafeRoll;
        // At normal speed this is 0, so sprinting has no look roll; at a time scale of 0.5 it is
        // -500 * btLookRoll, twice the walking value.
        lookRollAmt = (1.0f - timeScale) * -1000.0f * sight->btLookRoll;
        return;
    }
    rollAmt = sight->walkStrafeRoll;
    // Being underwater takes precedence over slowed time, so the swim roll applies even at a
    // reduced time scale.
    if (!viewUnderwater && timeScale < 1.0f) {
        lookRollAmt = (1.0f - timeScale) * -500.0f * sight->btLookRoll;
    } else {
        lookRollAmt = (viewUnderwater ? sight->swimLookRoll : sight->lookRoll) * -100.0f;
    }
}

void CameraControl::turnView(float dt) {
    engine::Transform& t = transform();
    // Pulls the rotation towards level by a share of what is left: a speed of 4 and a frame of
    // 0.02 s remove 8 percent. The effects below are added to this settled rotation every frame,
    // so they fade once their input stops.
    t.setLocalRotation(engine::math::slerp(t.localRotation(), engine::Quat(1, 0, 0, 0), dt * returnSpeedAmt));
    const engine::Vec3 e = t.localEulerAngles();
    const kit::SightZoom* sight = IronsightsComponent.get();
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const float p = sight ? sight->perlinHeight : 0.0f;
    const engine::Vec3 perlin =
        sight ? glm::max(sight->camBobPerlinAmt, engine::Vec3(1.0f)) : engine::Vec3(1.0f);
    const float side = sight ? sight->side : 0.0f;
    const float lean = motor ? motor->leanAmt : 0.0f;
    const float strafe = motor ? motor->inputX : 0.0f;
    const float r = returnSpeedAmt;
    tempCamAngles = {
        e.x - bobAngles.x * p * perlin.x + CameraPitchAmt * dt * kClipRateScale,
        e.y + bobAngles.y * p * perlin.y + CameraYawAmt * dt * kClipRateScale,
        e.z - bobAngles.z * p * perlin.z + CameraRollAmt * dt * kClipRateScale - 3.0f * lean * dt * r -
            strafe * rollAmt * dt * r - side * lookRollAmt * dt * r,
    };
    t.setLocalEulerAngles(tempCamAngles);
}

void CameraControl::landingDip(float now, float dt) {
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const float falling = motor ? motor->fallingDistance : 0.0f;
    const bool jumping = motor && motor->jumping;
    landElapsedTime = now - landStartTime;
    // A dip starts on the first frame that counts as landed, and landState keeps it from
    // restarting while the player stays down. Drops shorter than the limit, without a jump, still
    // count as landed.
    if (falling < kLandFallLimit && !jumping) {
        if (!landState) {
            landStartTime = now;
            landElapsedTime = 0.0f;
            landState = true;
        }
    } else if (landState && landElapsedTime >= landTime) {
        landState = false;
    }
    if (landElapsedTime < landTime) {
        // Falls for the first half of landTime and rises for the second. With the defaults, 20 per
        // second for 0.175 s reaches about -3.5, which makes gunDown about -0.036, or half that
        // when zoomed.
        landValue += (landElapsedTime > landTime * 0.5f ? 1.0f : -1.0f) * landAmt * dt;
    } else {
        // Clears the remainder left when the frames do not split evenly between the two halves.
        landValue = 0.0f;
    }
    const kit::PlayerVitals* vitals = FPSPlayerComponent.get();
    gunDown = landValue / (vitals && vitals->zoomed ? 192.0f : 96.0f);
    if (kit::SightZoom* sight = IronsightsComponent.get()) {
        sight->jumpAmt = now > movingTime + kMoveGrace ? gunDown : 0.0f;
    }
}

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
        .field("clipMask", &CameraControl::clipMask)
        .field("movingTime", &CameraControl::movingTime)
        .field("viewUnderwater", &CameraControl::viewUnderwater)
        .field("thirdPersonActive", &CameraControl::thirdPersonActive);
}

RIDGELINE_COMPONENT(CameraControl, "CameraControl");

}  // namespace game
