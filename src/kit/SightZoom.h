#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Camera;
}

namespace kit {

class PlayerVitals;
class WeaponRack;

// Eases the main camera's field of view to the drawn gun's zoomFOV while the player is zoomed, and back
// to the default when not.
class SightZoom : public engine::Component {
public:
    ~SightZoom() override;

    float defaultFov = 60.0f;
    // Share of the remaining difference closed per second of game time.
    float zoomSpeed = 10.0f;
    bool reloading = false;
    // View motion the player camera reads: roll settling, strafe and look roll, bob strength.
    float rollReturnSpeed = 4.0f;
    float rollReturnSpeedSwim = 2.0f;
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    float lookRoll = 0.0f;
    float swimLookRoll = 0.0f;
    float btLookRoll = 0.0f;
    float perlinHeight = 1.0f;
    engine::Vec3 camBobPerlinAmt{1.0f};
    // Sideways sway and raise of the sight, and how far a landing lowers the gun.
    float side = 0.0f;
    float raise_ = 0.0f;
    float jumpAmt = 0.0f;
    // How far the gun drops while the player climbs.
    float climbOffset = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<PlayerVitals> playerVitals;
    engine::Ref<WeaponRack> weaponRack;
    engine::Ref<engine::GameObject> weaponCameraObj;

    void start() override;
    void update() override;

    // The field of view the camera eases to now.
    float targetFov() const;

    static void reflect(engine::Reflection<SightZoom>& r);
};

}  // namespace kit
