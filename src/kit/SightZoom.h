#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
