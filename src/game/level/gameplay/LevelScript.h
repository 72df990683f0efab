#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/motion/SplineMover.h"

#include <vector>

namespace game {

// One level of the gameplay scene: its targets and moving paths, its flags, and the day, night and snow
// variants of its scenery and lighting. The level controller activates exactly one of these objects.
class LevelScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::vector<engine::Ref<engine::SplineMover>> _sMs;
    std::vector<engine::Ref<engine::GameObject>> _otherAnimals;
    int killCount = 0;
    bool isDay = false;
    bool isNight = false;
    bool isSnow = false;
    bool isHostageLevel = false;
    bool isAlerted = false;
    bool isSlowMotion = false;
    bool isSighted = false;
    engine::Ref<engine::GameObject> StaticEnvironment;
    bool isMovingVehicle = false;
    engine::Ref<engine::GameObject> Vehicle;
    engine::Ref<engine::GameObject> dayLight;
    engine::Ref<engine::GameObject> nightLight;
    engine::Ref<engine::GameObject> dayNightEnv;
    engine::Ref<engine::GameObject> snowEnv;

    void awake() override;

    void startGame();
    void alertAllcharacters();
    void SlowDownEnvironment();
    void stopsMs();

    static void reflect(engine::Reflection<LevelScript>& r);

private:
    void applyEnvironment();
    void hideOtherModesTargets();
};

}  // namespace game
