/*
 * Turns the wheels in step with the path mover's speed while isActive is set. StopCar and
 * TurnOffColliders both clear that flag, which stills the wheels but leaves the mover alone, so a
 * caller that wants the vehicle halted must stop the mover itself. Reaching the end of the path is
 * passed on as an event.
 */
#include "game/world/vehicles/SimpleVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/actors/CommonCharacterBehaviour.h"

namespace game {

namespace {
constexpr float kSpinDegreesPerUnit = 100.0f;
}  // namespace

void SimpleVehicle::update() {
    if (!isActive) return;
    const engine::SplineMover* mover = splineMoveObj.get();
    // Without a mover the speed is zero and the wheels stand still.
    const float speed = mover ? mover->currentSpeed() : 0.0f;
    // At speed 2 and a 0.02 s frame this is 2 * 100 * 0.02 = 4 degrees.
    const float degrees = speed * kSpinDegreesPerUnit * world().clock().deltaTime();
    for (const auto& wheel : wheelsArray) {
        if (engine::Transform* t = wheel.get()) t->rotate(engine::Vec3{1, 0, 0}, degrees);
    }
}

// The character is reached by name so that any behaviour deriving from the common base answers it.
void SimpleVehicle::StopCar(engine::GameObject* objToBeTurnedOn) {
    // Cleared before the null check, so passing null still stops the wheels.
    isActive = false;
    if (!objToBeTurnedOn) return;
    // Activated first, so the character is switched on by the time its method is called.
    objToBeTurnedOn->setActive(true);
    if (auto* character = objToBeTurnedOn->getComponent<CommonCharacterBehaviour>())
        character->callMethod("startCharacterBehaviour");
}

void SimpleVehicle::ReachedEndPoint_LevelFailed() {
    // The event is static and carries no arguments, so listeners hear all vehicles and are not
    // told which one escaped.
    if (OnEnemyCarEscaped.hasListeners()) OnEnemyCarEscaped.raise();
}

void SimpleVehicle::TurnOffColliders() {
    isActive = false;
    for (const auto& wheel : wheelsArray) {
        engine::Transform* t = wheel.get();
        if (!t) continue;
        if (auto* box = t->gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
    }
}

void SimpleVehicle::reflect(engine::Reflection<SimpleVehicle>& r) {
    r.field("wheelsArray", &SimpleVehicle::wheelsArray)
        .field("splineMoveObj", &SimpleVehicle::splineMoveObj)
        .field("isActive", &SimpleVehicle::isActive)
        .method("StopCar", &SimpleVehicle::StopCar)
        .method("ReachedEndPoint_LevelFailed", &SimpleVehicle::ReachedEndPoint_LevelFailed)
        .method("TurnOffColliders", &SimpleVehicle::TurnOffColliders);
}

RIDGELINE_COMPONENT(SimpleVehicle, "SimpleVehicle");

}  // namespace game
