#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "game/world/actors/CommonCharacterBehaviour.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/vehicles/SimpleVehicle.h"

#include <gtest/gtest.h>

#include <vector>

namespace vehicles_test {

// A character that remembers being started and alerted, as the later character behaviour answers both.
class FakeCharacter : public game::CommonCharacterBehaviour {
public:
    int started = 0;
    int alerted = 0;
    void onAlert() override { ++alerted; }
    void startCharacterBehaviour() { ++started; }
    static void reflect(engine::Reflection<FakeCharacter>& r);
};

// A car on a straight path with four wheels carrying box colliders and tyres, a crash clip on the body,
// a door clip, a driver and an inactive gang.
class VehicleWorld : public ::testing::Test {
protected:
    VehicleWorld();
    ~VehicleWorld() override;

    void seconds(float s, float dt = 0.02f);
    void accident() { ++accidents; }

    engine::World world;
    engine::SplinePath* path = nullptr;
    engine::GameObject* car = nullptr;
    engine::SplineMover* mover = nullptr;
    engine::Animation* crash = nullptr;
    engine::Animation* door = nullptr;
    game::SimpleVehicle* vehicle = nullptr;
    std::vector<engine::GameObject*> wheels;
    std::vector<game::BurstTire*> tires;
    FakeCharacter* driver = nullptr;
    engine::GameObject* gang = nullptr;
    int accidents = 0;
};

}  // namespace vehicles_test
