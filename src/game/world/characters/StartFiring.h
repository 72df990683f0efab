#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class LaserScopeCSharp;

// Starts and removes an enemy sniper's laser sight, and keeps the sniper facing the player.
class StartFiring : public engine::Component {
public:
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<LaserScopeCSharp> laserHandler;

    void update() override;

    void StartLaser();
    void TurnOffLaser();

    static void reflect(engine::Reflection<StartFiring>& r);
};

}  // namespace game
