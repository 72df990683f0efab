#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

#include <string>

namespace engine {
class Animation;
class GameObject;
class SplineMover;
}  // namespace engine

namespace game {

class CommonCharacterBehaviour;
class SimpleVehicle;

// A shootable tyre: a hit stops the vehicle and either ends the chase as an accident or starts the
// scripted follow-up (the criminal gets out, or a gang shows up).
class BurstTire : public engine::Component {
public:
    static constexpr float kEscapeDelay = 5.0f;
    static constexpr float kGangDelay = 2.0f;

    engine::Ref<SimpleVehicle> simpleVehicleController;
    engine::Ref<engine::SplineMover> sMToBeStop;
    engine::Ref<engine::Animation> animation_;
    std::string nameOfAnim;
    bool isGang = false;
    bool isCharacterEscaped = false;
    engine::Ref<engine::Animation> carDoorAnim;
    engine::Ref<CommonCharacterBehaviour> enemyChar;
    engine::Ref<engine::GameObject> gang;
    static inline engine::Event<void()> OnEnemyCarAccident;

    void HitTire();

    static void reflect(engine::Reflection<BurstTire>& r);

private:
    engine::Sequence FurtherMechanism();
};

}  // namespace game
