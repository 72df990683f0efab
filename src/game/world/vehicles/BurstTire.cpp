/*
 * Answers a hit on the tyre by stopping the path mover, playing the configured animation and
 * shutting down the vehicle's wheels. The two flags then choose what follows: with either set a
 * timed sequence runs, and with both clear OnEnemyCarAccident is raised. A missing reference skips
 * just its own step.
 */
#include "game/world/vehicles/BurstTire.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/motion/SplineMover.h"
#include "game/world/actors/CommonCharacterBehaviour.h"
#include "game/world/vehicles/SimpleVehicle.h"

namespace game {

void BurstTire::HitTire() {
    if (auto* mover = sMToBeStop.get()) mover->stop();
    if (auto* anim = animation_.get()) anim->play(nameOfAnim);
    // This also clears the vehicle's isActive, so the wheels stop turning as well.
    if (auto* vehicle = simpleVehicleController.get()) vehicle->TurnOffColliders();
    if (isCharacterEscaped || isGang) {
        startSequence("FurtherMechanism", FurtherMechanism());
    } else if (OnEnemyCarAccident.hasListeners()) {
        OnEnemyCarAccident.raise();
    }
}

engine::Sequence BurstTire::FurtherMechanism() {
    // Checked first, so with both flags set the escape plays and the gang stays as it was.
    if (isCharacterEscaped) {
        co_await engine::waitSeconds(kEscapeDelay);
        if (auto* door = carDoorAnim.get()) door->play("CriminalCarDoorOpenAnim");
        if (auto* character = enemyChar.get()) character->onAlert();
        co_return;
    }
    // After the wait the character is hidden and the gang shown in the same step.
    co_await engine::waitSeconds(kGangDelay);
    if (auto* character = enemyChar.get()) character->gameObject().setActive(false);
    if (engine::GameObject* g = gang.get()) g->setActive(true);
}

void BurstTire::reflect(engine::Reflection<BurstTire>& r) {
    r.field("simpleVehicleController", &BurstTire::simpleVehicleController)
        .field("sMToBeStop", &BurstTire::sMToBeStop)
        .field("animation_", &BurstTire::animation_)
        .field("nameOfAnim", &BurstTire::nameOfAnim)
        .field("isGang", &BurstTire::isGang)
        .field("isCharacterEscaped", &BurstTire::isCharacterEscaped)
        .field("carDoorAnim", &BurstTire::carDoorAnim)
        .field("enemyChar", &BurstTire::enemyChar)
        .field("gang", &BurstTire::gang)
        .method("HitTire", &BurstTire::HitTire);
}

RIDGELINE_COMPONENT(BurstTire, "BurstTire");

}  // namespace game
