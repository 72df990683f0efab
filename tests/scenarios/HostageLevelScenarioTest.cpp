/*
 * Plays the hostage level and checks that the order of the kills decides it: a guard shot first
 * fails the level, while the captor shot first frees the hostage and lets the guards' deaths
 * complete it. The fixture starts the level, finds people by their path and applies damage to
 * their receivers without aiming a gun. The tests then step game time and read the level script,
 * the people's components and the screens. The autoplay's choice of targets is checked against the
 * same states.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "app/AutoplayGoal.h"
#include "app/AutoplayTargets.h"

#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/render/Camera.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/npc/AI.h"
#include "game/world/npc/LocationDamageModified.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcRoster.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using app::AutoplayPlan;
using app::AutoplayTargets;
using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace scenario;

// Counted from zero, as playLevel expects.
constexpr int kHostageLevel = 11;
// Not in alphabetical order, so tests sort a copy before comparing it with botTargets.
const std::vector<std::string> kHostageGuards{"GuardWest", "GuardEast", "GuardPatrol"};

// The hostage level past its objective screen. Shots reach the captor and the guards through their
// receivers, handed over the way the weapon's hit resolution does, so the level's wiring is under test.
class HostageLevel : public ::testing::Test {
protected:
    void SetUp() override {
        level = scenario::playLevel(game, kHostageLevel, "day");
        ASSERT_NE(level, nullptr);
        gpm = game::GamePlayManager::gpm.get();
        // Holds only while the captor lives; his death clears it, as the last test checks.
        ASSERT_TRUE(level->isHostageLevel);
        game.seconds(1.0);
    }

    // A wrong name is recorded as a failure and the level's root is returned in its place, so the
    // test can go on without a null reference.
    engine::GameObject& person(const std::string& name) {
        engine::GameObject* go = game.find(levelPath(kHostageLevel) + "/People/" + name);
        EXPECT_NE(go, nullptr) << name;
        return go ? *go : *game.find(levelPath(kHostageLevel));
    }

    game::CharacterBehaviour* hostage() { return person("Hostage").getComponent<game::CharacterBehaviour>(); }

    // The captor's receiver sits on his own object, unlike a guard's, which is on a body zone
    // further down.
    void shootCaptor() {
        auto* damage = person("Captor").getComponent<game::TovanCharacterDamage>();
        ASSERT_NE(damage, nullptr);
        damage->ApplyDamage(100.0f, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f);
    }

    // The damage goes in at the torso's zone and death is read from the CharacterHealth on the
    // guard's root, so this also proves that the zone passes hits on. The ASSERT on dead() keeps a
    // surviving guard from surfacing only later as a wrong kill count.
    void shootGuard(const std::string& name) {
        engine::Transform* body = person(name).transform().find("Model/Hips/Torso/BodyZone");
        ASSERT_NE(body, nullptr) << name;
        auto* zone = body->gameObject().getComponent<game::LocationDamageModified>();
        ASSERT_NE(zone, nullptr) << name;
        zone->ApplyDamage(200.0f, {0, 0, 1}, {}, nullptr, true, false);
        ASSERT_TRUE(person(name).getComponent<kit::CharacterHealth>()->dead()) << name;
    }

    // Sorted by name, so tests compare who is chosen and not the order in which candidates come.
    std::vector<std::string> botTargets(AutoplayPlan plan) {
        std::vector<std::string> names;
        for (const engine::GameObject* go : AutoplayTargets::candidates(*level, plan))
            names.push_back(go->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string failHint() { return game.text(kFail + "/Panel/Hint"); }

    GameHarness game;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
};

// The guards need the yard's navigation mesh to stand watch or patrol, and the level's register to find
// one another; each target must be in the open from the vantage point, not behind the cabin or a tree.
TEST_F(HostageLevel, TheGuardsKeepTheirPostsInTheOpenAndTheBotWantsTheCaptorAlone) {
    auto* roster = game.component<kit::NpcRoster>(levelPath(kHostageLevel) + "/People/NPC Manager");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->Npcs.size(), kHostageGuards.size());
    for (const std::string& name : kHostageGuards) {
        SCOPED_TRACE(name);
        engine::GameObject& guard = person(name);
        EXPECT_EQ(guard.layer(), 13);
        auto* ai = guard.getComponent<game::AI>();
        ASSERT_NE(ai, nullptr);
        // Only GuardPatrol walks; the other two have to be running the standing sequence.
        EXPECT_TRUE(ai->isSequenceRunning(name == "GuardPatrol" ? "Patrol" : "StandWatch")) << "on the mesh";
        EXPECT_FALSE(ai->targetVisible) << "the player is beyond a guard's sight";
    }
    const engine::Vec3 start = person("GuardPatrol").transform().position();
    game.seconds(4.0);
    // A running sequence alone does not show movement, so he must end more than 2 units from where
    // he was four seconds earlier.
    EXPECT_GT(glm::length(person("GuardPatrol").transform().position() - start), 2.0f) << "on his rounds";

    auto* rack = gpm->playerWeapons.get();
    ASSERT_NE(rack, nullptr);
    // Needed for its bulletMask, so that the sight lines below are tested against the layers the
    // bullet itself uses.
    auto* gun = dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior());
    ASSERT_NE(gun, nullptr);
    const engine::Vec3 eye = engine::Camera::main(game.world())->transform().position();
    // Goes through the level's own target list instead of names, so a target added to the level is
    // checked too.
    for (const auto& ref : level->_animals) {
        ASSERT_NE(ref.get(), nullptr);
        const engine::GameObject& target = *ref.get();
        EXPECT_TRUE(
            AutoplayTargets::inSight(eye, AutoplayTargets::aimPoint(target, false), target, gun->bulletMask))
            << target.name();
    }

    // While the hostage is held, the hunting plan must leave the guards out, since shooting one
    // fails the level; NpcFirst below picks exactly them.
    EXPECT_EQ(botTargets(AutoplayPlan::Hunt), std::vector<std::string>{"Captor"});
    EXPECT_TRUE(AutoplayTargets::urgent(person("Captor"))) << "his laser sight is on";
    std::vector<std::string> guards = kHostageGuards;
    std::sort(guards.begin(), guards.end());
    EXPECT_EQ(botTargets(AutoplayPlan::NpcFirst), guards);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HostageLevel, AGuardKilledWhileTheHostageIsHeldFailsTheLevel) {
    shootGuard("GuardEast");
    EXPECT_EQ(level->killCount, 1);
    // A guard's death must not free her; only the captor's does.
    EXPECT_FALSE(hostage()->isAlerted);
    // The fail screen has to appear between 1.3 and 1.7 seconds after the shot.
    game.seconds(1.3);
    EXPECT_FALSE(game.isActive(kFail));
    game.seconds(0.4);
    ASSERT_TRUE(game.isActive(kFail));
    // The hint tells this failure apart from others, such as an escape.
    EXPECT_EQ(failHint(), Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::RESCUE_HOSTAGE_FIRST));
    EXPECT_FALSE(game.isActive(kComplete));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HostageLevel, TheCaptorFirstSendsTheHostageToTheCarAndTheGuardsDeathsComplete) {
    shootCaptor();
    game.frames(2);
    EXPECT_EQ(level->killCount, 1);
    // With this cleared the guards become fair game, and the hunting plan, which named the captor
    // alone before, now lists all three.
    EXPECT_FALSE(level->isHostageLevel);
    EXPECT_TRUE(hostage()->isAlerted);
    EXPECT_EQ(person("Captor").getComponent<game::StartFiring>()->laserHandler.get(), nullptr)
        << "laser gone";
    std::vector<std::string> guards = kHostageGuards;
    std::sort(guards.begin(), guards.end());
    EXPECT_EQ(botTargets(AutoplayPlan::Hunt), guards);

    game.seconds(2.5);
    EXPECT_TRUE(hostage()->isRunning);
    auto* run = person("Hostage").getComponent<engine::SplineMover>();
    ASSERT_NE(run, nullptr);
    // The spline has to carry her at the character's own running speed, or the legs and the
    // movement would not match.
    EXPECT_FLOAT_EQ(run->speed, hostage()->_runSpeed);
    // Waits for the end of her path instead of a fixed time, so a change of its length or her
    // speed does not break the test.
    ASSERT_TRUE(game.stepUntil([&] { return !run->isMoving(); }));
    engine::GameObject* car = game.find(levelPath(kHostageLevel) + "/StaticEnvironment/GetawayCar");
    ASSERT_NE(car, nullptr);
    EXPECT_LT(glm::length(person("Hostage").transform().position() - car->transform().position()), 3.0f);
    EXPECT_FALSE(game.isActive(kFail)) << "her escape is no one's failure";

    // The same deaths that fail the level while she is held; here they come after her run is over.
    for (const std::string& name : kHostageGuards) shootGuard(name);
    // The captor and the three guards.
    EXPECT_EQ(level->killCount, 4);
    // The complete screen has to come between 2.8 and 3.2 seconds after the last guard falls.
    game.seconds(2.8);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
