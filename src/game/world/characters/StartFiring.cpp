/*
 * Aims an enemy at the main camera and controls its laser. update() does the aiming by itself,
 * while CharacterBehaviour calls StartLaser() on the Shoot state and TurnOffLaser() on death.
 */
#include "game/world/characters/StartFiring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/world/sniper/LaserScopeCSharp.h"

namespace game {

void StartFiring::update() {
    engine::Transform* target = mainCamTransform.get();
    engine::Transform* turned = parent.get();
    // Turned again on each update, so the aim follows a moving camera.
    if (target && turned) turned->lookAt(target->position());
}

void StartFiring::StartLaser() {
    if (auto* laser = laserHandler.get()) laser->ResetTarget();
}

void StartFiring::TurnOffLaser() {
    // Destroys the whole object that carries the laser, not just the component.
    if (auto* laser = laserHandler.get()) world().destroy(&laser->gameObject());
}

void StartFiring::reflect(engine::Reflection<StartFiring>& r) {
    r.field("parent", &StartFiring::parent)
        .field("mainCamTransform", &StartFiring::mainCamTransform)
        .field("laserHandler", &StartFiring::laserHandler)
        .method("StartLaser", &StartFiring::StartLaser)
        .method("TurnOffLaser", &StartFiring::TurnOffLaser);
}

RIDGELINE_COMPONENT(StartFiring, "StartFiring");

}  // namespace game
