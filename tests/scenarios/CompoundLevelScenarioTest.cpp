/*
 * Plays one level inside the test process through GameHarness and checks how its guards, radar,
 * explosives and truck react to each other. The fixture loads the level and lets it run for a
 * moment; a test then shoots through the player's own controls, advances game time and reads the
 * components by their path in the scene. One guard's death drives several tests: it stops the
 * radar and raises the other guards' range from 15 to 130, enough to reach the player. A derived
 * fixture runs one test twice, once for each way the truck can stop. Each test ends by requiring
 * that no error was logged.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "app/AutoplayTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/NPCCharacterBehaviour.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/npc/AI.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/vehicles/Rotate.h"
#include "game/world/vehicles/SimpleVehicle.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcGunner.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <limits>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using namespace scenario;

// Level indices start at 0 while the scene path counts from 1, so index 16 goes with the Level17
// folder below; change both together.
constexpr int kCompoundRaid = 16;
const std::string kCompound = "/Levels/Level17/Compound/";
// These four are active from the start, while the three of kGang wait inside an inactive object.
// Together they are the 7 targets that the counts below rest on.
const std::vector<std::string> kCompoundGuards{"PatrolWest", "PatrolEast", "GateLeft", "GateRight"};
const std::vector<std::string> kGang{"GangA", "GangB", "GangC"};
// The range before an alert. Tests compare against it to show that a character has not been
// alerted.
constexpr float kQuietShootRange = 15.0f;

// Level 17 in Day mode with the objective started; the guards, the truck and the props by name.
class CompoundRaid : public ::testing::Test {
protected:
    void SetUp() override {
        level = scenario::playLevel(game, kCompoundRaid, "day");
        // A fatal failure in SetUp keeps the test body from running, so the tests use level
        // without checking it again.
        ASSERT_NE(level, nullptr);
        // Taken after playLevel, since the manager comes with the level that was loaded.
        gpm = game::GamePlayManager::gpm.get();
        game.seconds(2.5);
    }

    // Looks the camera up at every call instead of keeping a reference, so it follows whatever is
    // the main camera at that moment.
    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }
    engine::GameObject* part(const std::string& name) const { return game.find(kCompound + name); }
    kit::CharacterHealth* health(const std::string& name) const {
        return game.component<kit::CharacterHealth>(kCompound + name);
    }
    game::AI* brain(const std::string& name) const { return game.component<game::AI>(kCompound + name); }
    // A character without the behaviour also counts as not alerted, so a false result alone does
    // not prove that the component is there.
    bool alerted(const std::string& name) const {
        auto* b = game.component<game::NPCCharacterBehaviour>(kCompound + name);
        return b && b->isAlerted;
    }
    // Gives the position at the moment of the call. For someone who walks it goes stale as soon as
    // the game steps, so take it right before the shot; the tests use it for GateRight, who stands
    // watch. The part and the whole path below it must exist, as nothing is checked for null.
    engine::Vec3 bodyOf(const std::string& name) const {
        return part(name)->transform().find("Model/Hips/Torso/BodyZone")->position();
    }

    // Drags the sight onto `point` and fires, as the player does; the first thing in the line of fire must
    // be part of `expected`.
    void shootAt(engine::Vec3 point, const engine::GameObject& expected) {
        aimWithDrags(
            game, [this]() -> engine::Transform& { return camera(); }, point);
        // The ray runs from the eye to the point itself, not along the view, so it tests whether
        // the way is free and not how well the sight was aimed. It starts after the drags because
        // they may have moved the camera.
        const engine::Vec3 eye = camera().position();
        auto hit = engine::Physics::raycast(eye, glm::normalize(point - eye), 400.0f,
                                            engine::LayerMask::of({0, 1, 10, 13, 20, 23}));
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures too.
        ASSERT_TRUE(hit && hit->object) << "nothing in the line of fire";
        // The ray may strike a collider deeper in the hierarchy, such as a body zone, so a
        // descendant of the expected object counts as well as the object itself.
        ASSERT_TRUE(hit->object.get() == &expected ||
                    hit->object->transform().isChildOf(&expected.transform()))
            << hit->object->name() << " stands in the way of " << expected.name();
        ASSERT_TRUE(game.press("FireButton"));
    }

    // Owns the world that the two pointers below point into; they do not own anything and are
    // valid only while this level stays loaded.
    testing_support::GameHarness game;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
};

TEST_F(CompoundRaid, EveryNpcStandsOnTheNavigationMeshAndTheGangWaitsOutOfSight) {
    for (const std::string& name : kCompoundGuards) {
        game::AI* ai = brain(name);
        ASSERT_NE(ai, nullptr) << name;
        // rfind with position 0 can match only at the start: "PatrolWest" gives 0, "GateLeft"
        // gives npos. The patrols must be walking and the gate guards standing.
        const bool patrols = name.rfind("Patrol", 0) == 0;
        EXPECT_TRUE(ai->isSequenceRunning(patrols ? "Patrol" : "StandWatch")) << name;
        EXPECT_FLOAT_EQ(ai->shootRange, kQuietShootRange) << name << " is not alerted yet";
    }
    for (const char* worker : {"WorkerA", "WorkerB"}) {
        EXPECT_EQ(part(worker)->layer(), kit::CharacterHealth::kUncountedLayer);
        EXPECT_TRUE(brain(worker)->isSequenceRunning("StandWatch")) << worker;
    }
    EXPECT_FALSE(game.isActive(kCompound + "Gang"));
    // 4 guards and 3 gang members make 7, although the gang is still inactive. The bot's
    // candidates below are only the 4 who can be shot now.
    EXPECT_EQ(level->_animals.size(), kCompoundGuards.size() + kGang.size()) << "the workers are not targets";
    EXPECT_EQ(app::AutoplayTargets::candidates(*level, app::AutoplayPlan::Hunt).size(),
              kCompoundGuards.size())
        << "the bot leaves the workers and the waiting gang alone";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(CompoundRaid, KillingTheRadarGuardAlertsTheOtherGuardsAndStopsTheRadar) {
    auto* radar = game.component<game::Rotate>(kCompound + "Radar");
    ASSERT_NE(radar, nullptr);
    // Checked before the shot, so that the stop seen later can only come from the guard's death.
    EXPECT_FALSE(radar->stopped);

    shootAt(bodyOf("GateRight"), *part("GateRight"));
    EXPECT_TRUE(health("GateRight")->dead());
    EXPECT_EQ(level->killCount, 1);
    EXPECT_FALSE(gpm->outcome().isLevelEnd) << "six more to go";
    EXPECT_EQ(app::AutoplayTargets::candidates(*level, app::AutoplayPlan::Hunt).size(),
              kCompoundGuards.size() - 1);
    EXPECT_TRUE(radar->stopped);
    // Sampled after the stop and compared exactly a second later; a dish that still turned even
    // slightly would differ.
    const engine::Quat turned = part("Radar")->transform().rotation();
    game.seconds(1.0);
    EXPECT_EQ(part("Radar")->transform().rotation(), turned) << "the dish stands still";

    for (const char* name : {"PatrolWest", "PatrolEast", "GateLeft"}) {
        EXPECT_TRUE(alerted(name)) << name;
        EXPECT_FLOAT_EQ(brain(name)->shootRange, 130.0f) << name << " reaches the cliff";
        EXPECT_FLOAT_EQ(brain(name)->attackRange, 130.0f) << name;
    }
    EXPECT_FALSE(alerted("GateRight")) << "his hook alerts the others";
    EXPECT_FLOAT_EQ(brain("WorkerA")->shootRange, kQuietShootRange) << "the workers are nobody's concern";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(CompoundRaid, AlertedGuardsShootThePlayerDeadAndTheLevelFailsWithThePlayerDeathHint) {
    kit::PlayerVitals* player = gpm->fpsPlayerScript.get();
    ASSERT_NE(player, nullptr);
    // Fifteen quiet seconds without a scratch come first, so the death that follows can be put
    // down to the alert.
    game.seconds(15.0);
    EXPECT_FLOAT_EQ(player->hitPoints, 100.0f) << "quiet guards do not reach the cliff";

    shootAt(bodyOf("GateRight"), *part("GateRight"));
    ASSERT_TRUE(health("GateRight")->dead());
    ASSERT_TRUE(game.stepUntil([player] { return !player->isAlive(); }, 30.0))
        << "the alerted guards never hit";
    // Which guard gets to fire depends on the play, so the shots are summed and one from any of
    // the three is enough.
    int shots = 0;
    for (const char* name : {"PatrolWest", "PatrolEast", "GateLeft"})
        shots += game.component<kit::NpcGunner>(kCompound + name)->shotsFired;
    EXPECT_GT(shots, 0);
    EXPECT_TRUE(gpm->outcome().isLevelEnd);
    // The outcome is set at once but the fail screen comes later: it must be absent at the moment
    // of death and present 2.2 s on.
    EXPECT_FALSE(game.isActive(kFail));
    game.seconds(2.2);
    ASSERT_TRUE(game.isActive(kFail));
    EXPECT_EQ(game.text(kFail + "/Panel/Hint"),
              Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::PLAYER_DEATH));
    EXPECT_FALSE(game.isActive(kComplete));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(CompoundRaid, AShotFuelBarrelBetweenTheGateGuardsKillsThemBoth) {
    engine::GameObject* barrel = part("FuelBarrel2");
    ASSERT_NE(barrel, nullptr);
    shootAt(barrel->transform().position(), *barrel);
    game.seconds(1.0);
    EXPECT_TRUE(barrel->getComponent<game::ExplosiveObject>()->detonated);
    EXPECT_TRUE(health("GateLeft")->dead());
    EXPECT_TRUE(health("GateRight")->dead());
    // Both patrols must survive, which shows that the blast has a limited reach and that the count
    // of 2 below belongs to the gate guards.
    EXPECT_FALSE(health("PatrolWest")->dead());
    EXPECT_FALSE(health("PatrolEast")->dead());
    EXPECT_EQ(level->killCount, 2) << "a blast's kills count";
    EXPECT_TRUE(game.component<game::Rotate>(kCompound + "Radar")->stopped) << "its guard died by the blast";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(CompoundRaid, AFuelBarrelSetsOffTheGasBottleBesideIt) {
    engine::GameObject* barrel = part("FuelBarrel0");
    auto* bottle = game.component<game::ExplosiveObject>(kCompound + "GasBottle0");
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(bottle, nullptr);
    // Layer 29 is not in the mask that shootAt uses, so its ray cannot report the bottle; the
    // detonation has to come from the barrel.
    EXPECT_EQ(bottle->gameObject().layer(), 29) << "out of the shot's reach: only a blast sets it off";
    shootAt(barrel->transform().position(), *barrel);
    game.seconds(1.5);
    EXPECT_TRUE(barrel->getComponent<game::ExplosiveObject>()->detonated);
    EXPECT_TRUE(bottle->detonated);
    EXPECT_TRUE(game.component<game::ExplosiveObject>(kCompound + "GasBottle1") &&
                !game.component<game::ExplosiveObject>(kCompound + "GasBottle1")->detonated)
        << "the other bottle is far away";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The gang comes out at the camp either way: the truck reaches it, or a burst tyre stops the truck.
class GangArrival : public CompoundRaid, public ::testing::WithParamInterface<bool> {
protected:
    // Measures at the moment of the call, as the truck is moving. Starting from the largest float
    // lets the first wheel win at once, and the strict comparison keeps the lower number on a tie.
    // The truck must have Wheel0 to Wheel3.
    engine::GameObject* nearestWheel() {
        engine::GameObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* wheel = part("Truck/Wheel" + std::to_string(i));
            const float d = glm::length(wheel->transform().position() - camera().position());
            if (d < bestDistance) {
                best = wheel;
                bestDistance = d;
            }
        }
        return best;
    }
};

TEST_P(GangArrival, TheGangAppearsAndStandsWatchOnItsGround) {
    const bool tyre = GetParam();
    auto* mover = game.component<engine::SplineMover>(kCompound + "Truck");
    ASSERT_NE(mover, nullptr);
    // Without this, a truck that never set off would satisfy the later checks that it stands
    // still.
    ASSERT_TRUE(mover->isMoving());
    if (tyre) {
        game.seconds(4.0);
        // At 170 units a tyre is a quarter of a degree across, no more than the gun's sway; the tyre
        // scenario covers a shot reaching a tyre, so the hit comes the way the shot resolution makes it.
        engine::GameObject* wheel = nearestWheel();
        auto* tire = wheel->getComponent<game::BurstTire>();
        ASSERT_NE(tire, nullptr);
        EXPECT_TRUE(tire->isGang);
        tire->HitTire();
        EXPECT_FALSE(mover->isMoving());
        EXPECT_FALSE(wheel->getComponent<engine::BoxCollider>()->enabled());
        // The two waits enclose the 2 s delay: 1.5 s after the hit the gang must still be hidden,
        // and at 2.5 s it must be out.
        game.seconds(1.5);
        EXPECT_FALSE(game.isActive(kCompound + "Gang")) << "the gang jumps down 2 s after the hit";
        game.seconds(1.0);
    } else {
        game.seconds(24.0);
        EXPECT_FALSE(mover->isMoving()) << "the truck reached the camp";
    }
    EXPECT_FALSE(game.component<game::SimpleVehicle>(kCompound + "Truck")->isActive);
    ASSERT_TRUE(game.isActive(kCompound + "Gang"));
    // The gang has only just been activated; its characters get half a second to start their
    // sequences before those are checked.
    game.seconds(0.5);
    for (const std::string& name : kGang) {
        game::AI* ai = brain("Gang/" + name);
        ASSERT_NE(ai, nullptr) << name;
        EXPECT_TRUE(ai->isSequenceRunning("StandWatch")) << name << " is on the camp's navigation mesh";
        EXPECT_FALSE(health("Gang/" + name)->dead());
    }
    EXPECT_EQ(level->killCount, 0);
    EXPECT_FALSE(gpm->outcome().isLevelEnd) << "a gang's tyre is no accident";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Compound, GangArrival, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The names end up in the test's full name, where only letters,
                             // digits and underscores are allowed, and they must differ from each
                             // other.
                             return info.param ? std::string("BurstTyre") : std::string("RouteEnd");
                         });

}  // namespace
