/*
 * Records whether an animal has been started, alerted and slowed, and drives the SplineMover on
 * the same object when there is one: starting enables it and slowing pauses it. Reflection opens
 * the settings to level data and lets the three actions be called by name.
 */
#include "game/actors/AnimalBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/motion/SplineMover.h"

namespace game {

void AnimalBehaviour::startAnimalBehaviour() {
    started_ = true;
    if (auto* mover = gameObject().getComponent<engine::SplineMover>()) mover->setEnabled(true);
}

// Only the first alert counts.
void AnimalBehaviour::onAlert() { alerted_ = true; }

void AnimalBehaviour::SlowDown() {
    slowedDown_ = true;
    // A mover that is not enabled yet is not paused, and a later startAnimalBehaviour enables it
    // as usual.
    if (auto* mover = gameObject().getComponent<engine::SplineMover>(); mover && mover->enabled()) mover->pause(0);
    stopAllSequences();
}

// The strings are the names level data uses, so they must stay even if a member is renamed. isDead
// and the private flags are not listed, being run-time state.
void AnimalBehaviour::reflect(engine::Reflection<AnimalBehaviour>& r) {
    r.base<CommonAnimalBehaviour>()
        .field("animalType", &AnimalBehaviour::animalType)
        .field("_walkSpeed", &AnimalBehaviour::_walkSpeed)
        .field("_runSpeed", &AnimalBehaviour::_runSpeed)
        .field("timeBeforeWalk", &AnimalBehaviour::timeBeforeWalk)
        .field("timeBeforeRun", &AnimalBehaviour::timeBeforeRun)
        .field("isExploded", &AnimalBehaviour::isExploded)
        .field("startAnimState", &AnimalBehaviour::startAnimState)
        .field("_alertAnimState", &AnimalBehaviour::_alertAnimState)
        .field("_deathAnimState", &AnimalBehaviour::_deathAnimState)
        .field("_runAnimState", &AnimalBehaviour::_runAnimState)
        // Level data writes `type` as "targetType": "type" names the component in a scene file.
        .field("targetType", &AnimalBehaviour::type)
        .field("HeadshotKill", &AnimalBehaviour::HeadshotKill)
        .field("HitSoundNo", &AnimalBehaviour::HitSoundNo)
        .method("startAnimalBehaviour", &AnimalBehaviour::startAnimalBehaviour)
        .method("onAlert", &AnimalBehaviour::onAlert)
        .method("SlowDown", &AnimalBehaviour::SlowDown);
}

RIDGELINE_COMPONENT(AnimalBehaviour, "AnimalBehaviour");

}  // namespace game
