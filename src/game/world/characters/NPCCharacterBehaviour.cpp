/*
 * Gives a combat NPC new ranges on its first alert. start() finds the AI on the same object, and
 * onAlert() writes the configured ranges into it, so start() has to come first.
 */
#include "game/world/characters/NPCCharacterBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/world/npc/AI.h"

namespace game {

void NPCCharacterBehaviour::start() {
    _npcAI = gameObject().getComponent<AI>();
}

void NPCCharacterBehaviour::onAlert() {
    // The ranges are written once; later alerts leave the AI's values alone.
    if (isAlerted) return;
    isAlerted = true;
    if (AI* npc = _npcAI.get()) {
        // The settings are whole numbers, while the AI takes floats.
        npc->shootRange = static_cast<float>(ShootRange);
        npc->attackRange = static_cast<float>(AttackRange);
    }
}

void NPCCharacterBehaviour::reflect(engine::Reflection<NPCCharacterBehaviour>& r) {
    r.base<CommonCharacterBehaviour>()
        .field("ShootRange", &NPCCharacterBehaviour::ShootRange)
        .field("AttackRange", &NPCCharacterBehaviour::AttackRange)
        .field("isAlerted", &NPCCharacterBehaviour::isAlerted)
        .field("_npcAI", &NPCCharacterBehaviour::_npcAI)
        .method("onAlert", &NPCCharacterBehaviour::onAlert);
}

RIDGELINE_COMPONENT(NPCCharacterBehaviour, "NPCCharacterBehaviour");

}  // namespace game
