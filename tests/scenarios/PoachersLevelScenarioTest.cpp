/*
 * Plays the level in which a jeep drives back to camp and brings the hunter with it. The fixture
 * starts the level and looks up the jeep, the hunter and the jeep's driving components. One test
 * watches the first seconds of the drive, with the wheels turning and the hunter still hidden; the
 * other runs on to the arrival, where the jeep stops, the hunter gets out and walks, and the level
 * fails with its own hint.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/CharacterBehaviour.h"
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

// An index from 0, as playLevel and levelPath take it, so this is the ninth level.
constexpr int kPoachersReturn = 8;

// Walks the tree with a stack of its own instead of recursion. The root comes first and is part of
// the result; siblings come out last to first, so callers should not count on their order.
std::vector<engine::GameObject*> subtree(engine::GameObject& root) {
    std::vector<engine::GameObject*> out;
    std::vector<engine::Transform*> open{&root.transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        out.push_back(&t->gameObject());
        for (engine::Transform* c : t->children()) open.push_back(c);
    }
    return out;
}

class PoachersLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(scenario::playLevel(game, kPoachersReturn, "day"), nullptr);
        jeep = game.find(levelPath(kPoachersReturn) + "/Animals/Jeep");
        hunter = game.find(levelPath(kPoachersReturn) + "/Animals/Hunter");
        ASSERT_TRUE(jeep && hunter);
        car = jeep->getComponent<game::SimpleVehicle>();
        route = jeep->getComponent<engine::SplineMover>();
        ASSERT_TRUE(car && route);
    }

    // The harness owns the scene; the pointers below lead into it and hold only while this level
    // stays loaded.
    GameHarness game;
    engine::GameObject* jeep = nullptr;
    engine::GameObject* hunter = nullptr;
    game::SimpleVehicle* car = nullptr;
    engine::SplineMover* route = nullptr;
};

// The jeep is the level's clock: nothing on it answers a shot, and the level starts it, not the player.
TEST_F(PoachersLevel, TheJeepDrivesBackOnItsOwnWithNoTyreToShoot) {
    const auto* level = game::GamePlayManager::gpm->_currentLevelScript.get();
    ASSERT_NE(level, nullptr);
    // The route must be the very component in the level's own list, not just one like it, so
    // addresses are compared.
    EXPECT_TRUE(
        std::any_of(level->_sMs.begin(), level->_sMs.end(), [&](const auto& r) { return r.get() == route; }));
    // The whole subtree is searched, since a tyre could sit on a wheel deep under the jeep.
    for (engine::GameObject* part : subtree(*jeep)) EXPECT_EQ(part->getComponent<game::BurstTire>(), nullptr);
    ASSERT_EQ(car->wheelsArray.size(), 4u);
    engine::Transform* wheel = car->wheelsArray.front().get();
    ASSERT_NE(wheel, nullptr);
    const engine::Vec3 from = jeep->transform().position();
    // With plain auto this is a copy, so it keeps the rotation from before the drive even if the
    // getter returns a reference.
    const auto spinFrom = wheel->localRotation();
    game.seconds(5.0);
    EXPECT_TRUE(route->isMoving());
    EXPECT_GT(glm::length(jeep->transform().position() - from), 5.0f);
    EXPECT_NE(wheel->localRotation(), spinFrom) << "the wheels turn while it drives";
    EXPECT_FALSE(hunter->activeSelf());
}

TEST_F(PoachersLevel, TheJeepBackAtCampLetsTheHunterOutAndFailsTheLevel) {
    // The hunter turning active marks the arrival, so the jeep's position taken right after it is
    // where it stopped.
    ASSERT_TRUE(game.stepUntil([&] { return hunter->activeSelf(); }, 120.0));
    EXPECT_FALSE(car->isActive) << "stopped cars spin no wheels";
    const engine::Vec3 stop = jeep->transform().position();
    ASSERT_TRUE(game.stepUntil([&] { return game.isActive(kFail); }));
    EXPECT_EQ(game.text(kFail + "/Panel/Hint"),
              Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::HUNTER_CAME_BACK));
    EXPECT_FALSE(game.isActive(kComplete));
    auto* behaviour = hunter->getComponent<game::CharacterBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->isWalking) << "StopCar started him";
    // Both distances are taken from that stopping place once the fail screen is up: the hunter
    // must be more than 1 away from it, the jeep within 0.001.
    EXPECT_GT(glm::length(hunter->transform().position() - stop), 1.0f) << "he got out beside the jeep";
    EXPECT_LT(glm::length(jeep->transform().position() - stop), 1e-3f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
