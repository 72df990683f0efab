/*
 * Checks the levels whose targets are people: who counts as a target, and what a death or a burst
 * tyre sets off in each scene. Tests call start with a level index, then fetch people and their
 * components by path below the level's People object. Shots and tyre hits are applied directly to
 * the receiving component, after which game time is stepped and the movers, animations and end
 * screens are read. One parameterised test checks the target lists of all four levels; the others
 * each play out one scene.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "app/AutoplayTargets.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/Collider.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/sniper/LaserScopeCSharp.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/vehicles/SimpleVehicle.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace scenario;

// Level indices count from zero, so kGetaway appears as Level11 in the names of the parameterised
// tests.
constexpr int kGetaway = 10;
constexpr int kExchange = 12;
constexpr int kOverwatch = 14;
constexpr int kCheckpoint = 15;
constexpr int kLayerPeople = 30;

// Shots reach people through their receivers; these tests hand the damage over the way the weapon's
// hit resolution does, so the level's wiring is what is under test.
void shoot(engine::GameObject& person, engine::Collider* struck = nullptr) {
    auto* damage = person.getComponent<game::TovanCharacterDamage>();
    ASSERT_NE(damage, nullptr) << person.name();
    // Has to come before the damage, because the kill and what follows from it happen inside
    // ApplyDamage. Without a collider the hit is a body shot.
    if (struck) damage->isHeadshot(struck);
    damage->ApplyDamage(100.0f, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f);
}

// Searches the person's whole hierarchy with an explicit stack and returns the collider of the
// first object tagged Head. The result is null if there is no such object or it has no collider,
// and shoot would then treat the hit as a body shot.
engine::Collider* headOf(engine::GameObject& person) {
    std::vector<engine::Transform*> open{&person.transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().compareTag("Head")) return t->gameObject().getComponent<engine::Collider>();
        for (engine::Transform* c : t->children()) open.push_back(c);
    }
    return nullptr;
}

class HumanLevel : public ::testing::Test {
protected:
    // Called by each test instead of from SetUp, because the level differs. Its ASSERT leaves only
    // this function, hence the ASSERT_NO_FATAL_FAILURE around the calls.
    void start(int index, const char* mode = "day") {
        // person and part build their paths from this, so it has to be set before either is used.
        this->index = index;
        level = scenario::playLevel(game, index, mode);
        ASSERT_NE(level, nullptr);
        gpm = game::GamePlayManager::gpm.get();
    }

    // A missing path is recorded as a failure and the level's root returned instead, which spares
    // callers a null check.
    engine::GameObject& person(const std::string& path) {
        engine::GameObject* go = game.find(levelPath(index) + "/People/" + path);
        EXPECT_NE(go, nullptr) << path;
        return go ? *go : *game.find(levelPath(index));
    }

    template <typename T>
    T* part(const std::string& path) {
        // Null when the person lacks the component, so tests that go on to use the pointer assert
        // it first.
        return person(path).getComponent<T>();
    }

    std::string failHint() { return game.text(kFail + "/Panel/Hint"); }

    GameHarness game;
    int index = 0;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
};

// The parameter is the level index that the test passes to start.
class HumanLevelLists : public HumanLevel, public ::testing::WithParamInterface<int> {};

// Counted people carry the disabled animal tag and the manager's died hook; everyone else carries neither,
// so a civilian's death counts nothing.
TEST_P(HumanLevelLists, EveryCountedPersonIsListedAndTaggedAndNoOneElseIs) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    engine::GameObject* people = game.find(levelPath(index) + "/People");
    ASSERT_NE(people, nullptr);
    // Gathers every object with a CharacterBehaviour at any depth, since some people sit inside
    // others' objects, such as the criminal in his car.
    std::vector<engine::GameObject*> everyone;
    std::vector<engine::Transform*> open{&people->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().getComponent<game::CharacterBehaviour>()) everyone.push_back(&t->gameObject());
        for (engine::Transform* c : t->children()) open.push_back(c);
    }
    int counted = 0;
    for (engine::GameObject* go : everyone) {
        SCOPED_TRACE(go->name());
        EXPECT_EQ(go->layer(), kLayerPeople);
        // The level's list is the reference; the tag and the died hook must both agree with it, in
        // either direction.
        const bool listed = std::any_of(level->_animals.begin(), level->_animals.end(),
                                        [&](const auto& r) { return r.get() == go; });
        auto* tag = go->getComponent<game::AnimalBehaviour>();
        EXPECT_EQ(tag != nullptr, listed);
        const auto& hooks = go->getComponent<game::TovanCharacterDamage>()->OnDie.entries;
        // Hooks are matched by the names stored in their entries, so renaming the manager's method
        // without changing the level data shows up here.
        const bool reportsDeath = std::any_of(hooks.begin(), hooks.end(), [](const auto& e) {
            return e.component == "GamePlayManager" && e.method == "TovanAnimalDamage_onDie";
        });
        EXPECT_EQ(reportsDeath, listed);
        if (!tag) continue;
        ++counted;
        EXPECT_FALSE(tag->enabled());
        EXPECT_EQ(tag->type, game::AnimalTypeEnum::TARGET);
        EXPECT_FALSE(tag->HeadshotKill) << "a person has no animal receiver to read the head shot from";
    }
    // The walk only sees people, so equal counts are what exposes a list entry that is empty,
    // repeated or not under People.
    EXPECT_EQ(counted, static_cast<int>(level->_animals.size()));
    // Otherwise the level could not be won by kills.
    EXPECT_GE(counted, SingleSceneTemplate::EconomyManager::killCount(index));
}

INSTANTIATE_TEST_SUITE_P(HumanLevels, HumanLevelLists,
                         testing::Values(kGetaway, kExchange, kOverwatch, kCheckpoint),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

TEST_F(HumanLevel, TheGetawayCarStopsWhereItsDriverDies) {
    ASSERT_NO_FATAL_FAILURE(start(kGetaway));
    // Gives the car time to get under way, so that the stop checked below is a real change.
    game.seconds(3.0);
    auto* mover = part<engine::SplineMover>("Sedan");
    auto* car = part<game::SimpleVehicle>("Sedan");
    ASSERT_TRUE(mover && car);
    EXPECT_TRUE(mover->isMoving());
    shoot(person("Sedan/Driver"));
    // Taken right after the shot and compared 4.5 seconds later: neither the mover nor the stall
    // animation may shift the car by more than a thousandth of a unit.
    const engine::Vec3 stoppedAt = person("Sedan").transform().position();
    EXPECT_FALSE(mover->isMoving());
    EXPECT_FALSE(car->isActive);
    EXPECT_TRUE(part<engine::Animation>("Sedan")->isPlaying("CarStall"));
    EXPECT_EQ(level->killCount, 1);
    game.seconds(4.5);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_LT(glm::length(person("Sedan").transform().position() - stoppedAt), 1e-3f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HumanLevel, ATyreHitCrashesTheGetawayCarAndCompletesWithoutAKill) {
    ASSERT_NO_FATAL_FAILURE(start(kGetaway));
    game.seconds(3.0);
    // No one is shot here, so the complete screen further down has to come from the crash itself,
    // with the kill count still at 0.
    part<game::BurstTire>("Sedan/Wheel1")->HitTire();
    EXPECT_FALSE(part<engine::SplineMover>("Sedan")->isMoving());
    EXPECT_TRUE(part<engine::Animation>("Sedan")->isPlaying("CarCrash"));
    game.seconds(3.5);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_EQ(level->killCount, 0);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HumanLevel, KillingOneOfTheExchangePairSendsTheOtherRunning) {
    ASSERT_NO_FATAL_FAILURE(start(kExchange));
    auto* buyer = part<game::CharacterBehaviour>("Buyer");
    auto* buyerPath = part<engine::SplineMover>("Buyer");
    ASSERT_TRUE(buyer && buyerPath);
    // Both stop at the fountain for the hand-over.
    ASSERT_TRUE(game.stepUntil([&] { return buyerPath->isPaused(); }));
    game.seconds(2.0);
    shoot(person("Courier"));
    // He is alerted at once but need not run yet; running is checked 1.5 seconds later.
    EXPECT_TRUE(buyer->isAlerted);
    game.seconds(1.5);
    EXPECT_TRUE(buyer->isRunning);
    // The path that was paused for the hand-over has to resume, now at his running speed.
    EXPECT_FALSE(buyerPath->isPaused());
    EXPECT_FLOAT_EQ(buyerPath->speed, buyer->_runSpeed);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HumanLevel, TheSniperAimsOnceAtHisPostAndHisLaserGoesWithHim) {
    ASSERT_NO_FATAL_FAILURE(start(kOverwatch));
    auto* laser = part<game::LaserScopeCSharp>("Sniper/LaserSight");
    ASSERT_NE(laser, nullptr);
    EXPECT_FALSE(laser->isStarted);
    // The laser must be off at first and start on its own, so the test waits for it instead of
    // assuming how long he takes to reach his post.
    ASSERT_TRUE(game.stepUntil([&] { return laser->isStarted; }));
    EXPECT_EQ(part<game::CharacterBehaviour>("Sniper")->_currentAnimstate, game::CharacterAnimEnum::Shoot);
    shoot(person("Sniper"));
    game.frames(2);
    // His death has to remove the laser as well, or it could go on closing in on the player after
    // he is gone.
    EXPECT_EQ(part<game::StartFiring>("Sniper")->laserHandler.get(), nullptr);
    // Past the time the laser needed to close in: no sniper death.
    game.seconds(25.0);
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(HumanLevel, TheBotPutsTheSniperFirstUntilHisLaserIsGone) {
    ASSERT_NO_FATAL_FAILURE(start(kOverwatch));
    game.seconds(1.0);
    EXPECT_TRUE(app::AutoplayTargets::urgent(person("Sniper")));
    // The spotter is a living target too, so urgency must come from more than being alive.
    EXPECT_FALSE(app::AutoplayTargets::urgent(person("SpotterA")));
    shoot(person("Sniper"));
    game.frames(2);
    EXPECT_FALSE(app::AutoplayTargets::urgent(person("Sniper")));
    EXPECT_FALSE(app::AutoplayTargets::alive(person("Sniper")));
    // Checks that one death does not mark others in the level as dead.
    EXPECT_TRUE(app::AutoplayTargets::alive(person("SpotterA")));
}

TEST_F(HumanLevel, AStoppedCriminalCarLetsTheCriminalOutToRunForTheWoods) {
    ASSERT_NO_FATAL_FAILURE(start(kCheckpoint));
    game.seconds(4.0);
    part<game::BurstTire>("CriminalCar/Wheel0")->HitTire();
    auto* criminal = part<game::CharacterBehaviour>("CriminalCar/Criminal");
    ASSERT_NE(criminal, nullptr);
    // The same tyre hit completes the getaway level within 3.5 seconds; here 4.5 have to pass with
    // no complete screen and the criminal still unaware.
    game.seconds(4.5);
    EXPECT_FALSE(criminal->isAlerted);
    EXPECT_FALSE(game.isActive(kComplete)) << "a tyre of this car is no accident";
    // Brings the wait to 5.5 seconds after the hit, so he has to be alerted between 4.5 and 5.5.
    game.seconds(1.0);
    EXPECT_TRUE(criminal->isAlerted);
    EXPECT_TRUE(part<engine::Animation>("CriminalCar")->isPlaying("CriminalCarDoorOpenAnim"));
    // Read after the car has stopped, as the point from which his flight is measured.
    const engine::Vec3 car = person("CriminalCar").transform().position();
    game.seconds(5.0);
    EXPECT_TRUE(criminal->isRunning);
    EXPECT_GT(glm::length(person("CriminalCar/Criminal").transform().position() - car), 8.0f);
    // Left alone he gets away, and his escape has to fail the level with its own hint.
    ASSERT_TRUE(game.stepUntil([&] { return game.isActive(kFail); }));
    EXPECT_EQ(failHint(), Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::HUNTER_CAME_BACK));
}

class Bomber : public HumanLevel {
protected:
    // Kills the bomber on his way to the post; true when his vest went off.
    bool dies(bool byHeadShot) {
        start(kCheckpoint, "night");
        game.seconds(2.0);
        engine::GameObject& bomber = person("Bomber");
        engine::GameObject& vest = person("Bomber/BombVest");
        // The vest has to start inactive, or finding it active after the shot would prove nothing.
        EXPECT_FALSE(vest.activeSelf());
        shoot(bomber, byHeadShot ? headOf(bomber) : nullptr);
        // Either kind of shot kills and counts once, so the two tests differ only in what the vest
        // does.
        EXPECT_EQ(level->killCount, 1);
        auto* bomb = vest.getComponent<game::ExplosiveObject>();
        // Both signs are needed: the vest was switched on and its explosive detonated.
        return vest.activeSelf() && bomb && bomb->detonated;
    }
};

TEST_F(Bomber, KilledByABodyShotHisVestGoesOff) {
    // No collider is handed over, so the receiver has no head hit to go by.
    EXPECT_TRUE(dies(false));
}

TEST_F(Bomber, KilledByAHeadShotHisVestStaysOff) {
    // Relies on headOf finding the head; a null there would make this a body shot, and the vest
    // would go off.
    EXPECT_FALSE(dies(true));
}

}  // namespace
