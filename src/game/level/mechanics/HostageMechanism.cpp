/*
 * Passes level events on to the hostage and captor characters, each only while that character
 * exists and is alive. Alerting the hostage also clears the hostage flag on the LevelScript, which
 * is looked up on this component's own game object.
 */
#include "game/level/mechanics/HostageMechanism.h"

#include "engine/core/GameObject.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/CharacterBehaviour.h"

namespace game {

bool HostageMechanism::hostageHeld() const {
    const CharacterBehaviour* hostage = hostageCharacterBehaviour.get();
    return hostage && !hostage->isDead;
}

void HostageMechanism::AlertHostage() {
    // This check also covers the null case for the direct dereference below; with a dead hostage
    // isHostageLevel stays as it was.
    if (!hostageHeld()) return;
    hostageCharacterBehaviour->onAlert();
    if (auto* level = gameObject().getComponent<LevelScript>()) level->isHostageLevel = false;
}

void HostageMechanism::AlertEnemy() {
    CharacterBehaviour* captor = enemyCharacterBehaviour.get();
    if (captor && !captor->isDead) captor->playAnimation(CharacterAnimEnum::Shoot);
}

void HostageMechanism::reflect(engine::Reflection<HostageMechanism>& r) {
    r.field("hostageCharacterBehaviour", &HostageMechanism::hostageCharacterBehaviour)
        .field("enemyCharacterBehaviour", &HostageMechanism::enemyCharacterBehaviour)
        .method("AlertHostage", &HostageMechanism::AlertHostage)
        .method("AlertEnemy", &HostageMechanism::AlertEnemy);
}

RIDGELINE_COMPONENT(HostageMechanism, "HostageMechanism");

}  // namespace game
