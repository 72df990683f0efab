#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

// The player camera on the main camera, below the look rig. So far it carries the links and scene
// values that the look rig and the weapon read; the view motion (eye smoothing, roll, bob, landing dip,
// third person) grows here with the camera work.
class CameraControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerObj;
    float dampOriginX = 0;
    float dampOriginY = 0;
    engine::Vec3 offset{0};
    engine::LayerMask clipMask;
    float movingTime = 0;
    // Third person is never entered in this game and nothing sets `rotating`; both read false.
    bool thirdPersonActive = false;
    bool rotating = false;

    static void reflect(engine::Reflection<CameraControl>& r);
};

}  // namespace game
