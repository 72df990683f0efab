/*
 * Builds the car scene shared by the vehicle tests and steps it in fixed frames. The constructor
 * installs the modules, subscribes to the accident event, creates the path, car, door, driver and
 * gang, wires four tyres to them and starts the car. The fixture keeps pointers to the same
 * objects the tyres hold, so a test can act through a tyre and watch the effect directly.
 */
#include "VehicleWorld.h"

#include "engine/anim/AnimationModule.h"
#include "engine/core/Transform.h"
#include "engine/motion/MotionModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "support/EmptyClips.h"

#include <memory>
#include <string>

namespace vehicles_test {

void FakeCharacter::reflect(engine::Reflection<FakeCharacter>& r) {
    r.base<game::CommonCharacterBehaviour>().method("startCharacterBehaviour",
                                                    &FakeCharacter::startCharacterBehaviour);
}

namespace {

// Ten seconds is longer than the tests wait, so a clip that was started is still playing when they
// ask.
engine::Animation* clips(engine::GameObject* go, const std::vector<std::string>& names) {
    return testing_support::addEmptyClips(*go, names, {.length = 10.0f});
}

}  // namespace

VehicleWorld::VehicleWorld() {
    engine::TypeRegistry::instance().add<FakeCharacter>("VehiclesTestCharacter");
    engine::installPhysics(world);
    engine::installAnimation(world);
    engine::installMotion(world);
    game::BurstTire::OnEnemyCarAccident.add(this, &VehicleWorld::accident);

    path = world.createObject("Road")->addComponent<engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}};
    path->curve = engine::PathCurve::Linear;
    path->rebuild();
    car = world.createObject("Car");
    mover = car->addComponent<engine::SplineMover>();
    mover->path = path;
    mover->speed = 6.0f;
    crash = clips(car, {"Crash"});
    vehicle = car->addComponent<game::SimpleVehicle>();
    vehicle->splineMoveObj = mover;

    engine::GameObject* doorObj = world.createObject("Door");
    doorObj->transform().setParent(&car->transform());
    door = clips(doorObj, {"CriminalCarDoorOpenAnim"});
    engine::GameObject* driverObj = world.createObject("Driver");
    driver = driverObj->addComponent<FakeCharacter>();
    gang = world.createObject("Gang");
    gang->setActive(false);

    // The two arrays pair up by index: wheel 0 stands at x -1, z 1.5 and wheel 3 at x 1, z -1.5.
    const float xs[] = {-1, 1, -1, 1};
    const float zs[] = {1.5f, 1.5f, -1.5f, -1.5f};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* wheel = world.createObject("Wheel" + std::to_string(i));
        wheel->transform().setParent(&car->transform());
        wheel->transform().setLocalPosition({xs[i], 0.4f, zs[i]});
        wheel->addComponent<engine::BoxCollider>()->size = {0.3f, 0.8f, 0.8f};
        auto* tire = wheel->addComponent<game::BurstTire>();
        // All four tyres share one controller, mover, driver and gang, so a hit on any of them
        // acts on the same car.
        tire->simpleVehicleController = vehicle;
        tire->sMToBeStop = mover;
        tire->animation_ = crash;
        tire->nameOfAnim = "Crash";
        tire->carDoorAnim = door;
        tire->enemyChar = driver;
        tire->gang = gang;
        vehicle->wheelsArray.emplace_back(&wheel->transform());
        wheels.push_back(wheel);
        tires.push_back(tire);
    }
    mover->startMove();
}

VehicleWorld::~VehicleWorld() {
    // GoogleTest builds a new fixture for each test while the event lives on, so a listener left
    // behind would point at a destroyed fixture.
    game::BurstTire::OnEnemyCarAccident.remove(this, &VehicleWorld::accident);
}

void VehicleWorld::seconds(float s, float dt) {
    // Rounds to the nearest frame: 0.5 s at 1/144 s is 72 frames, even if the division lands
    // slightly below.
    const int frames = static_cast<int>(s / dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.tick(dt);
}

}  // namespace vehicles_test
