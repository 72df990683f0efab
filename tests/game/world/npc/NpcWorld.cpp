/*
 * Builds the world that the NPC tests share and gives them short ways to reach an NPC's parts. The
 * constructor lays the walkable field and gives the player a body; npc() then writes a one-object
 * scene as JSON and loads it through the scene loader, so prefab and AI fields take the same path
 * as in a scene file. The lookups work on the object that npc() returns.
 */
#include "game/world/npc/NpcWorld.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationModule.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/npc/AI.h"
#include "game/world/npc/LocationDamageModified.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcGunner.h"

#include <nlohmann/json.hpp>

namespace npc_test {

NpcWorld::NpcWorld() {
    engine::installNavigation(world);
    auto* field = world.createObject("Field")->addComponent<engine::NavMeshSource>();
    field->vertices = {{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}};
    // Two triangles that share the diagonal from corner 0 to corner 2 cover the whole square.
    field->indices = {0, 1, 2, 0, 2, 3};
    auto* body = player->addComponent<engine::CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.8f;
    // Half of the 1.8 height, so the capsule's lower end rests at the player's origin.
    body->center = {0.0f, 0.9f, 0.0f};
}

engine::GameObject* NpcWorld::npc(const engine::Vec3& position, float yaw, const std::string& aiFields,
                                  const std::string& prefab, int layer) {
    // The fields are spliced in after the type: "huntPlayer": true gives {"type": "AI",
    // "huntPlayer": true}, and an empty string leaves the type alone, with no stray comma.
    const std::string ai = R"({"type": "AI")" + (aiFields.empty() ? "" : ", " + aiFields) + "}";
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"objects": [{"prefab": ")" + prefab + R"(", "layer": )" + std::to_string(layer) +
        R"(, "transform": {"position": [)" + std::to_string(position.x) + "," + std::to_string(position.y) +
        "," + std::to_string(position.z) + R"(], "rotation": [0, )" + std::to_string(yaw) +
        R"(, 0]}, "components": [)" + ai + "]}]}");
    const engine::LoadResult result = engine::SceneLoader::load(world, doc, "npc-test");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.errors, 0);
    // The expectations above do not stop the test, so a load that made nothing ends in a null
    // here.
    if (result.roots.empty()) return nullptr;
    engine::GameObject* made = result.roots.front();
    // The scene's rig stands with its origin at the eyes; here the origin is at the feet.
    if (kit::NpcGunner* gun = gunner(made)) gun->targetHeight = 1.2f;
    return made;
}

game::AI* NpcWorld::ai(engine::GameObject* npc) {
    return npc->getComponent<game::AI>();
}

kit::CharacterHealth* NpcWorld::health(engine::GameObject* npc) {
    return npc->getComponent<kit::CharacterHealth>();
}

kit::NpcGunner* NpcWorld::gunner(engine::GameObject* npc) {
    return npc->getComponent<kit::NpcGunner>();
}

engine::GameObject* NpcWorld::headZone(engine::GameObject* npc) {
    // The path is fixed by the prefab's skeleton; if a name along it changes, the result is null.
    engine::Transform* t = npc->transform().find("Model/Hips/Torso/Head/HeadZone");
    return t ? &t->gameObject() : nullptr;
}

engine::GameObject* NpcWorld::bodyZone(engine::GameObject* npc) {
    engine::Transform* t = npc->transform().find("Model/Hips/Torso/BodyZone");
    return t ? &t->gameObject() : nullptr;
}

// Accepts a null part, so a failed zone lookup can be passed straight in.
game::LocationDamageModified* NpcWorld::zone(engine::GameObject* part) {
    return part ? part->getComponent<game::LocationDamageModified>() : nullptr;
}

}  // namespace npc_test
