#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
}

namespace kit {
class PlayerMotor;
class PlayerVitals;
class SightZoom;
class WorldRecenter;
}  // namespace kit

namespace game {

class InputControl;
class SmoothMouseLook;

// The player camera on the main camera, below the look rig. It carries the eye to a smoothed copy of
// the player's position and adds the view motion: settling back to level, bob, lean and strafe roll,
// the angles of its own clips and a landing dip that it also hands to the weapon. The sniper stands
// still or rides along, so three seconds after the first frame it stops moving the rig and leaves the
// parenting to carry the view; the rotation effects go on. "Toggle Camera" swings it out to an orbit
// behind the player, kept in front of walls by a sphere cast, and back in again.
class CameraControl : public engine::Component {
public:
    static constexpr float kFollowSeconds = 3.0f;

    engine::Ref<engine::GameObject> playerObj;
    float returnSpeedAmt = 4.0f;
    float landTime = 0.35f;
    float landAmt = 20.0f;
    float camSmoothSpeed = 0.075f;
    bool allowThirdPerson = true;
    engine::Vec3 targetPos{1.0f};
    engine::Vec3 tempLerpPos{1.0f};
    engine::Vec3 bobAngles{0.0f};
    float horizontalRotateSpeed = 5.0f;
    float verticalRotateSpeed = 5.0f;
    float minZoom = 1.45f;
    float maxZoom = 10.0f;
    float verticalMin = -25.0f;
    float verticalMax = 85.0f;
    bool tpPressState = true;
    float sphereSizeTpCol = 0.3f;
    float rayTestPadding = -0.5f;
    float fpZoomHeadHeight = 1.27f;
    float tpModeSwitchZoomDist = 0.65f;

    // Angle rates, in degrees per 1/75 s, written by the camera's own clips.
    float CameraYawAmt = 0.0f;
    float CameraPitchAmt = 0.0f;
    float CameraRollAmt = 0.0f;
    float dampOriginX = 0.0f;
    float dampOriginY = 0.0f;
    engine::Vec3 offset{0.0f};
    engine::Vec3 offsetAmt{0.0f};
    float movingTime = 0.0f;
    float lerpSpeedAmt = 0.0f;
    engine::Vec3 dampVel{0.0f};
    engine::Vec3 camPos{0.0f};
    engine::Vec3 tempCamAngles{0.0f};
    float rollAmt = 0.0f;
    float lookRollAmt = 0.0f;
    bool landState = false;
    float landStartTime = 0.0f;
    float landElapsedTime = 0.0f;
    float landValue = 0.0f;
    float gunDown = 0.0f;
    bool viewUnderwater = false;
    engine::LayerMask clipMask;
    bool stopCamMovement = false;
    // The orbit view; the weapon reads the flag. Nothing here sets `rotating`.
    bool thirdPersonActive = false;
    bool rotating = false;
    // Easing back in towards first person.
    bool tpSwitching = false;
    // The orbit distance the wheel asks for, the distance the orbit eases to, and the eased one.
    float zoomDistance = 0.0f;
    float targetDistance = 0.0f;
    float currentDistance = 0.0f;
    // The distance after the line of sight has pulled the camera in front of what stands behind.
    float smoothedDistance = 0.0f;
    float distanceVelocity = 0.0f;
    engine::Vec3 direction{0.0f, 0.0f, -1.0f};
    engine::Quat camRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The point the orbit turns round: the eye raised by the shoulder offset.
    engine::Vec3 targetPos2{0.0f};

    engine::Ref<kit::PlayerVitals> FPSPlayerComponent;
    engine::Ref<kit::PlayerMotor> FPSWalkerComponent;
    engine::Ref<kit::SightZoom> IronsightsComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::Animation> AnimationComponent;
    engine::Ref<kit::WorldRecenter> WorldRecenterComponent;

    void start() override;
    void update() override;

    static void reflect(engine::Reflection<CameraControl>& r);

private:
    engine::Sequence DeactivateComponent();

    void findCollaborators();
    void followEye(float now, float dt);
    float smoothingTime(float now, float dt);
    bool attachedNormally() const;
    void chooseRollAmounts(float timeScale);
    void turnView(float dt);
    void landingDip(float now, float dt);
    void toggleView();
    void enterOrbit();
    void orbit(float dt);
    void leaveOrbit();
    void showGunOverlay(bool shown);

    engine::Ref<engine::Transform> mainObj_;
    engine::Vec3 firstPersonLocal_{0.0f};
    // The line of sight's pull on the orbit distance, eased.
    float clipCorrection_ = 0.0f;
    float clipVelocity_ = 0.0f;
};

}  // namespace game
