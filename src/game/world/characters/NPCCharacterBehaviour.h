#pragma once

#include "engine/core/Ref.h"
#include "game/world/actors/CommonCharacterBehaviour.h"

namespace game {

class AI;

// Widens a combat NPC's ranges the first time it is alerted.
class NPCCharacterBehaviour : public CommonCharacterBehaviour {
public:
    int ShootRange = 0;
    int AttackRange = 0;
    bool isAlerted = false;
    engine::Ref<AI> _npcAI;

    void start() override;
    void onAlert() override;

    static void reflect(engine::Reflection<NPCCharacterBehaviour>& r);
};

}  // namespace game
