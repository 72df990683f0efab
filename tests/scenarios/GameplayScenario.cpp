/*
 * Common steps for the level scenarios: starting a level, pressing START, ending it, aiming the
 * camera and asking which sounds play. The fixtures and functions reach the running game through
 * the static gpm and SoundManager::Instance, so the level pointers are fetched only after the
 * level has started. Aiming is a feedback loop in which aimError measures what is left in degrees
 * and aimWithDrags turns that into finger movement.
 */
#include "GameplayScenario.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace scenario {

namespace {

// Serves both effects and music; without a sound manager or a voice the sound counts as silent.
template <typename Sound>
bool voicePlaying(Sound sound) {
    game::SoundManager* sounds = game::SoundManager::Instance.get();
    engine::AudioSource* voice = sounds ? sounds->voiceFor(sound) : nullptr;
    return voice && voice->isPlaying();
}

}  // namespace

void DayLevelScenario::SetUp() {
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    gpm = game::GamePlayManager::gpm.get();
    ASSERT_NE(gpm, nullptr);
    level = gpm->_currentLevelScript.get();
    ASSERT_NE(level, nullptr);
}

void PlayingDayLevelScenario::SetUp() {
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here to stop this one too.
    ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
    ASSERT_TRUE(game.press(SingleSceneTemplate::Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(2.5);
    game::WeaponBehavior::OnFirstShotMissed.add(this, &PlayingDayLevelScenario::missed);
}

void PlayingDayLevelScenario::TearDown() {
    // The event is static and outlives the fixture; a handler left behind would be called on a
    // destroyed test object.
    game::WeaponBehavior::OnFirstShotMissed.remove(this, &PlayingDayLevelScenario::missed);
}

// ASSERT macros need a void function, so failures are recorded with ADD_FAILURE and null is
// returned, which callers have to check.
game::LevelScript* playLevel(testing_support::GameHarness& game, int index, const std::string& mode) {
    if (!game.startLevelAndWait(index, mode)) {
        ADD_FAILURE() << "level " << index + 1 << " " << mode << " did not start";
        return nullptr;
    }
    game.frames(2);
    if (!game.press(SingleSceneTemplate::Constants::TAG_BTN_OBJECTIVE_START)) {
        ADD_FAILURE() << "no START on the objective screen";
        return nullptr;
    }
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    return gpm ? gpm->_currentLevelScript.get() : nullptr;
}

void completeLevel(testing_support::GameHarness& game) {
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    ASSERT_NE(gpm, nullptr);
    // Marks the level as ended and shows the completion directly, so no kills or waiting are
    // needed.
    gpm->outcome().isLevelEnd = true;
    gpm->outcome().showCompletion();
    game.frame();
}

bool sounding(game::SoundManager::FX fx) {
    return voicePlaying(fx);
}

bool musicPlaying() {
    return voicePlaying(game::SoundManager::Music::GamePlay);
}

engine::Vec2 aimError(const engine::Transform& view, const engine::Vec3& target) {
    const engine::Vec3 want = glm::normalize(target - view.position());
    const engine::Vec3 have = view.forward();
    // Yaw is measured from +z towards +x: a view along (0, 0, 1) and a target in direction (1, 0,
    // 1) give 45 degrees.
    const float yaw = std::atan2(want.x, want.z) - std::atan2(have.x, have.z);
    const float pitch = std::asin(want.y) - std::asin(have.y);
    return {glm::degrees(yaw), glm::degrees(pitch)};
}

engine::Vec2 aimWithDrags(testing_support::GameHarness& game, const std::function<engine::Transform&()>& view,
                          const engine::Vec3& target) {
    const engine::Vec2 screen = engine::Screen::size();
    engine::Vec2 pixelsPerDegree{5.0f, 5.0f};
    for (int attempt = 0; attempt < 8; ++attempt) {
        const engine::Vec2 error = aimError(view(), target);
        if (std::abs(error.x) < 0.01f && std::abs(error.y) < 0.01f) return error;
        const engine::Vec2 from{screen.x * 0.3f, screen.y * 0.5f};
        game.drag(from, from + error * pixelsPerDegree, 6);
        game.seconds(1.0);
        // How far the drag brought the view towards the target; negative if it turned away.
        const engine::Vec2 turned = error - aimError(view(), target);
        for (int axis = 0; axis < 2; ++axis) {
            // An error of 10 degrees dragged at 5 pixels per degree that turns the view by only 4
            // gives 5 * 10 / 4 = 12.5 for the next try. A turn the wrong way makes the scale
            // negative, which reverses the next drag. Turns of 0.05 degrees or less are too small
            // to divide by, so the scale stays.
            if (std::abs(turned[axis]) > 0.05f) pixelsPerDegree[axis] *= error[axis] / turned[axis];
        }
    }
    // Reached after eight drags without both axes under 0.01 degrees; it is no test failure here,
    // the caller judges the error.
    return aimError(view(), target);
}

}  // namespace scenario
