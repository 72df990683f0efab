#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace engine {
class GameObject;
class SplineMover;
class Transform;
}  // namespace engine

namespace game {

// A vehicle carried along its path: turns its wheels while it drives, stops and lets its driver out,
// and reports an enemy car that reaches its escape point.
class SimpleVehicle : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> wheelsArray;
    engine::Ref<engine::SplineMover> splineMoveObj;
    bool isActive = true;
    static inline engine::Event<void()> OnEnemyCarEscaped;

    void update() override;

    void StopCar(engine::GameObject* objToBeTurnedOn);
    void ReachedEndPoint_LevelFailed();
    void TurnOffColliders();

    static void reflect(engine::Reflection<SimpleVehicle>& r);
};

}  // namespace game
