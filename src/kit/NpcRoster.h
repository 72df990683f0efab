#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace kit {

class NpcBrain;

// The scene's register of armed NPCs, kept on the object named "NPC Manager".
class NpcRoster : public engine::Component {
public:
    std::vector<engine::Ref<NpcBrain>> Npcs;

    void add(NpcBrain& npc);
    void remove(NpcBrain& npc);
    // The closest fighting NPC of another faction within `distance` becomes `brain`'s target.
    NpcBrain* FindClosestTarget(engine::GameObject& self, NpcBrain& brain, engine::Vec3 position,
                                float distance, int factionNum);

    static void reflect(engine::Reflection<NpcRoster>& r);
};

}  // namespace kit
