/*
 * Runs the jailbreak level, where copies of three prisoner templates leave the cell block at fixed
 * intervals and run along a shared spline to the wall. The fixture's start must come first: it
 * collects the templates and the path, presses START and notes the world time from which the
 * break-outs are measured. After that, nextPrisoner steps the game until the level's list grows
 * and hands back the newcomer. One test lets the runners go until the first reaches the wall and
 * the level fails; the other aims at a point on the route and shoots two of them.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/render/Camera.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/CharacterBehaviour.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using namespace scenario;

constexpr int kJailbreak = 3;
constexpr double kBirthInterval = 5.0;
// A prisoner's body centre above his feet.
constexpr float kBody = 0.76f;
// Serves both as the object names under Prison and as the expected order of the break-outs, so the
// sequence of the entries matters.
const std::vector<std::string> kOrder{"PrisonerOrange", "PrisonerGrey", "PrisonerStriped"};

class Jailbreak : public ::testing::Test {
protected:
    // Uses ASSERT, which leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test before it touches unset pointers.
    void start(const char* mode) {
        ASSERT_TRUE(game.startLevelAndWait(kJailbreak, mode));
        game.frames(2);
        templates.clear();
        for (const std::string& name : kOrder) {
            engine::GameObject* t = game.find(levelPath(kJailbreak) + "/Prison/" + name);
            ASSERT_NE(t, nullptr) << name;
            templates.push_back(t);
        }
        path = game.component<engine::SplinePath>(levelPath(kJailbreak) + "/Paths/PrisonerPath");
        ASSERT_NE(path, nullptr);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        startedAt = now();
        gpm = game::GamePlayManager::gpm.get();
        ASSERT_NE(gpm, nullptr);
        level = gpm->_currentLevelScript.get();
        ASSERT_NE(level, nullptr);
    }

    double now() { return game.world().clock().time(); }

    // The copy that comes out next: listed in `_animals`, started and on the door.
    engine::GameObject* nextPrisoner() {
        // The size is read afresh on each call, so earlier kills that shortened the list do no
        // harm: after one kill it may go from 0 to 1 again. A prisoner who is already listed when
        // the call begins is not returned.
        const std::size_t before = level->_animals.size();
        if (!game.stepUntil([&] { return level->_animals.size() > before; })) return nullptr;
        game.frame();
        return level->_animals.back().get();
    }

    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }
    std::string failHint() { return game.text(kFail + "/Panel/Hint"); }

    testing_support::GameHarness game;
    std::vector<engine::GameObject*> templates;
    engine::SplinePath* path = nullptr;
    double startedAt = 0;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
};

TEST_F(Jailbreak, PrisonersBreakOutEveryFiveSecondsInTurnAndOneOverTheWallFailsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(start("night"));
    EXPECT_TRUE(level->_animals.empty());
    const std::vector<engine::Vec3> route = path->worldWaypoints();
    ASSERT_GE(route.size(), 2u);
    std::vector<engine::GameObject*> out;
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* prisoner = nextPrisoner();
        ASSERT_NE(prisoner, nullptr);
        // With the 5 second interval the three copies are due 5, 10 and 15 seconds after START.
        // The tolerance also takes in the extra frame that nextPrisoner steps.
        EXPECT_NEAR(now() - startedAt, kBirthInterval * static_cast<double>(i + 1), 0.1);
        EXPECT_EQ(prisoner->name(), kOrder[i]);
        EXPECT_TRUE(std::find(templates.begin(), templates.end(), prisoner) == templates.end()) << "a copy";
        EXPECT_EQ(level->_animals.size(), i + 1);
        auto* runner = prisoner->getComponent<game::CharacterBehaviour>();
        auto* mover = prisoner->getComponent<engine::SplineMover>();
        ASSERT_TRUE(runner && mover);
        EXPECT_TRUE(mover->isActiveAndEnabled() && mover->isMoving());
        EXPECT_FLOAT_EQ(mover->speed, 4.5f);
        EXPECT_EQ(runner->_currentAnimstate, game::CharacterAnimEnum::standard_run_inPlace);
        // At a speed of 4.5 this allows roughly a tenth of a second of running since the copy
        // appeared.
        EXPECT_LT(glm::length(prisoner->transform().position() - route.front()), 0.5f) << "out of the door";
        out.push_back(prisoner);
    }
    // The templates stay in the cell block.
    for (engine::GameObject* t : templates) {
        EXPECT_FALSE(t->getComponent<engine::SplineMover>()->isMoving()) << t->name();
    }
    ASSERT_TRUE(game.stepUntil([&] { return game.isActive(kFail); }));
    // An escape shows the HUNTER_CAME_BACK text, so a change to that hint also changes this
    // level's fail screen.
    EXPECT_EQ(failHint(), Constants::LevelFailHintTexts(Constants::LevelFailHintEnum::HUNTER_CAME_BACK));
    EXPECT_LT(glm::length(out.front()->transform().position() - route.back()), 0.5f) << "at the wall";
    EXPECT_EQ(level->killCount, 0);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The first leg from the door runs straight at the guard post, so a fixed aim on it covers a prisoner
// for most of that leg; each kill is shot once its runner is nearer than the last body.
TEST_F(Jailbreak, ShotsFromTheFireButtonKillPrisonersAndCountThemWhileTheBreakGoesOn) {
    ASSERT_NO_FATAL_FAILURE(start("day"));
    const std::vector<engine::Vec3> route = path->worldWaypoints();
    ASSERT_GE(route.size(), 4u);
    aimWithDrags(
        game, [this]() -> engine::Transform& { return camera(); }, route[2] + engine::Vec3(0, kBody, 0));
    ASSERT_TRUE(level->_animals.empty()) << "aimed before the first break-out";
    // So large that the first runner passes the distance check at once. Later it holds the
    // camera's distance to the last body: if that fell at 20, the next runner is shot at only once
    // he is nearer than 19.3.
    float lastBody = 1e9f;
    for (int kill = 0; kill < 2; ++kill) {
        SCOPED_TRACE(kill);
        engine::GameObject* prisoner = nextPrisoner();
        ASSERT_NE(prisoner, nullptr);
        EXPECT_EQ(prisoner->name(), kOrder[static_cast<std::size_t>(kill)]);
        auto* runner = prisoner->getComponent<game::CharacterBehaviour>();
        auto* mover = prisoner->getComponent<engine::SplineMover>();
        const auto distance = [&] {
            return glm::length(prisoner->transform().position() - camera().position());
        };
        ASSERT_TRUE(game.stepUntil([&] { return distance() < lastBody - 0.7f; }));
        int presses = 0;
        // Ends on the kill, on reaching waypoint 4 or after 60 presses, so a miss ends in the
        // assertion below instead of an endless loop. The kill also has to land before the next
        // break-out, or nextPrisoner would skip a man and the names would no longer match.
        while (!runner->isDead && mover->currentWaypoint() < 4 && presses < 60) {
            ASSERT_TRUE(game.press("FireButton"));
            ++presses;
        }
        ASSERT_TRUE(runner->isDead) << "still running after " << presses << " presses";
        // Read from the dead prisoner, so his object must still exist after he has been taken off
        // the level's list.
        lastBody = distance();
        EXPECT_FALSE(mover->isMoving());
        EXPECT_EQ(level->killCount, kill + 1);
        EXPECT_TRUE(std::none_of(level->_animals.begin(), level->_animals.end(),
                                 [&](const auto& r) { return r.get() == prisoner; }));
    }
    // The break goes on in turn: the striped suit, then orange again.
    for (std::size_t k : {2u, 0u}) {
        // Index 0 after index 2 checks that the order wraps round once all three templates have
        // been used.
        engine::GameObject* prisoner = nextPrisoner();
        ASSERT_NE(prisoner, nullptr);
        EXPECT_EQ(prisoner->name(), kOrder[k]);
    }
    // Only the two runners still alive are listed, since both kills were removed.
    EXPECT_EQ(level->_animals.size(), 2u);
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_FALSE(game.isActive(kComplete));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
