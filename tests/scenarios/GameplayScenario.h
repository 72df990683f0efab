#pragma once

#include "engine/core/Math.h"
#include "game/base/sound/SoundManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {
class GamePlayManager;
class LevelScript;
}  // namespace game

namespace scenario {

// Level 0 in Day mode, running, with its manager and level script at hand.
class DayLevelScenario : public ::testing::Test {
protected:
    void SetUp() override;

    testing_support::GameHarness game;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
};

// Level 0 past its objective screen and the gun's first draw, counting the shots that count as misses.
class PlayingDayLevelScenario : public DayLevelScenario {
protected:
    void SetUp() override;
    void TearDown() override;

    int misses = 0;

private:
    void missed() { ++misses; }
};

// Starts level `index` of `mode` and presses START on its objective screen: its script, or null.
game::LevelScript* playLevel(testing_support::GameHarness& game, int index, const std::string& mode);

// The level-end sequence's part: the complete screen shown, paying and unlocking.
void completeLevel(testing_support::GameHarness& game);

bool sounding(game::SoundManager::FX fx);
bool musicPlaying();

// Degrees `view` has to turn right and up to look at `target`.
engine::Vec2 aimError(const engine::Transform& view, const engine::Vec3& target);

// Drags a finger across the look area until `view` points at `target`, as a player corrects his aim:
// each drag is sized from the turn the last one gave. Returns the error left. `view` is asked again
// after every drag, since the camera that counts may change.
engine::Vec2 aimWithDrags(testing_support::GameHarness& game, const std::function<engine::Transform&()>& view,
                          const engine::Vec3& target);

}  // namespace scenario
