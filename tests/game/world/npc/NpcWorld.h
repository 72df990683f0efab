#pragma once

#include "game/world/weapon/ShotWorld.h"

#include <string>

namespace game {
class AI;
class LocationDamageModified;
}  // namespace game

namespace kit {
class CharacterHealth;
class NpcGunner;
}  // namespace kit

namespace npc_test {

// The shot world with navigation: a flat 80 x 80 walkable field around the player, who gets the body
// capsule of the scene's rig on layer 11, and combat NPCs placed from the shipped prefabs.
class NpcWorld : public shot_test::ShotWorld {
protected:
    NpcWorld();

    // A prefab instance at `position`, turned by `yaw` degrees; `aiFields` are extra AI fields as JSON
    // members, e.g. R"("huntPlayer": true)".
    engine::GameObject* npc(const engine::Vec3& position, float yaw = 180.0f,
                            const std::string& aiFields = "",
                            const std::string& prefab = "prefabs/npc/CombatNpc", int layer = 13);

    static game::AI* ai(engine::GameObject* npc);
    static kit::CharacterHealth* health(engine::GameObject* npc);
    static kit::NpcGunner* gunner(engine::GameObject* npc);
    static engine::GameObject* headZone(engine::GameObject* npc);
    static engine::GameObject* bodyZone(engine::GameObject* npc);
    static game::LocationDamageModified* zone(engine::GameObject* part);
};

}  // namespace npc_test
