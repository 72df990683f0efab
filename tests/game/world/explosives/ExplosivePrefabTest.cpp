/*
 * Loads the explosive prefabs and checks that each one arrives with the layer, hit points, flags,
 * components and named parts the game code relies on. One parameterized test runs over a table of
 * expected values, and two more look closely at the drone, whose trigger sphere must not get in
 * the way of shots. The world and the prefab loading come from ExplosiveWorld.
 */
#include "ExplosiveWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "kit/HitEffects.h"

#include <ostream>
#include <string>
#include <vector>

namespace explosives_test {
namespace {

// One row of expectations; the name is both the prefab's file name and the test's suffix.
struct PrefabCase {
    const char* name;
    int layer;
    float hitPoints;
    bool car;
    bool drone;
    std::vector<std::string> parts;
};

std::ostream& operator<<(std::ostream& os, const PrefabCase& c) {
    return os << c.name;
}

// Looks first among the mesh renderers below the root, inactive ones included, then among the
// direct children. The second pass finds parts without a mesh, but only one level down. Returns
// null when neither has the name.
engine::GameObject* child(engine::GameObject& root, const std::string& name) {
    for (auto* r : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject().name() == name) return &r->gameObject();
    }
    for (engine::Transform* t : root.transform().children()) {
        if (t->gameObject().name() == name) return &t->gameObject();
    }
    return nullptr;
}

class ExplosivePrefab : public ExplosiveWorld, public ::testing::WithParamInterface<PrefabCase> {};

TEST_P(ExplosivePrefab, LoadsCleanReadyToBlowUp) {
    const PrefabCase& c = GetParam();
    // The error count is global and carries over from earlier tests, so it is compared with its
    // value before loading, not with zero.
    const std::size_t errors = engine::log::errorCount();
    engine::GameObject* go = prefab(std::string("prefabs/explosives/") + c.name);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(engine::log::errorCount(), errors);
    EXPECT_EQ(go->layer(), c.layer);
    auto* ex = go->getComponent<game::ExplosiveObject>();
    ASSERT_NE(ex, nullptr);
    EXPECT_FLOAT_EQ(ex->hitPoints, c.hitPoints);
    EXPECT_EQ(ex->CarEnemy, c.car);
    EXPECT_EQ(ex->DroneEnemy, c.drone);
    EXPECT_EQ(ex->blastMask, engine::LayerMask::of({0, 11, 13, 29, 30}));
    // The prefab must point to its own effects component, not to one elsewhere in the scene.
    EXPECT_EQ(ex->WeaponEffectsComponent.get(), go->getComponent<kit::HitEffects>());
    EXPECT_NE(go->getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(go->getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(go->getComponent<engine::AudioSource>(), nullptr);
    for (const std::string& part : c.parts) EXPECT_NE(child(*go, part), nullptr) << part;
}

// gtest allows only letters, digits and underscores in the generated names, which limits what a
// prefab in this table can be called.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ExplosivePrefab,
    ::testing::Values(
        PrefabCase{"FuelBarrel", 0, 60.0f, false, false, {}},
        PrefabCase{"GasBottle", 29, 30.0f, false, false, {}},
        PrefabCase{"ExplosiveJeep", 0, 400.0f, true, false, {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}},
        PrefabCase{"Drone",
                   0,
                   100.0f,
                   false,
                   true,
                   {"Propeller_1", "Propeller_2", "Propeller_3", "Propeller_4", "DroneTrigger"}},
        PrefabCase{"BombVest", 0, 100.0f, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using DronePrefab = ExplosiveWorld;

// The drone and its trigger both carry the tag, and the trigger never counts as a body a blast reaches.
TEST_F(DronePrefab, BodyAndTriggerAreTaggedDrone) {
    engine::GameObject* go = prefab("prefabs/explosives/Drone");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag(), "Drone");
    engine::GameObject* trigger = child(*go, "DroneTrigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->tag(), "Drone");
    auto* sphere = trigger->getComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
}

// The trigger encloses the body; on a layer the guns' shots reach it would stop every shot short of it.
TEST_F(DronePrefab, AShotPassesTheTriggerAndMeetsTheBody) {
    engine::GameObject* go = prefab("prefabs/explosives/Drone");
    ASSERT_NE(go, nullptr);
    go->transform().setPosition({0, 10, 0});
    // Five ticks let physics take up the new position before the ray is cast.
    seconds(0.1f);
    const engine::LayerMask gunShot = engine::LayerMask::of({0, 1, 10, 13, 15, 18, 20, 23, 30});
    // The ray starts 20 units in front of the drone at its height and runs 50 units, so it crosses
    // the trigger before the body on layer 0.
    const auto hit = engine::Physics::raycast({0, 10, -20}, {0, 0, 1}, 50.0f, gunShot);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), go);
}

}  // namespace
}  // namespace explosives_test
