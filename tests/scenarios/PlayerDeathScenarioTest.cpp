/*
 * Kills a player who is looking through the scope and checks that the death view clears the scope
 * picture, the zoom and the weapon camera, and that the slider stays dead afterwards. The fixture
 * starts the level of the current case and looks up the slider, the player's vitals and the weapon
 * camera; the test zooms in, waits for the death, checks, tries to zoom again and waits for the
 * fail screen with its hint. One body serves deaths by animals and by a sniper.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/ui/RectTransform.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/look/InputControl.h"
#include "game/world/weapon/SliderController.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using SingleSceneTemplate::Constants;
using namespace scenario;

// One way to die: the level to play, who does the killing, the hint the fail screen must show, and
// how long the killer may take.
struct DeathCase {
    const char* name;
    int level;     // index, from 0
    bool animals;  // killed by a charging animal; else by the enemy sniper's laser
    Constants::LevelFailHintEnum hint;
    double within;  // real seconds to wait for the death
};

// gtest prints a failing parameter through this, so the report shows the case's name and not its
// raw bytes.
std::ostream& operator<<(std::ostream& os, const DeathCase& c) {
    return os << c.name;
}

// A player who sits in the scope when he is killed.
class ScopedDeath : public ::testing::TestWithParam<DeathCase> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the body can use these
    // pointers without checking them again.
    void SetUp() override {
        level = playLevel(game, GetParam().level, "day");
        ASSERT_NE(level, nullptr);
        gpm = game::GamePlayManager::gpm.get();
        game.seconds(2.5);
        slider = game.component<game::SliderController>(kSlider);
        ASSERT_NE(slider, nullptr);
        // Found through the manager: on a ride the player sits under the vehicle.
        vitals = gpm->fpsPlayerScript.get();
        ASSERT_NE(vitals, nullptr);
        weaponCamera = vitals->weaponCameraObj.get();
        ASSERT_NE(weaponCamera, nullptr);
    }

    // A finger up the slider's track, past its top.
    void dragSlider(float share) {
        // The share is in track heights: 2.0 on a track 300 high moves the finger up by 600, so
        // the drag ends beyond the top wherever on the track the handle was.
        engine::RectTransform* handle = slider->handleRT.get();
        engine::RectTransform* track = slider->handleLeverRT.get();
        const engine::Vec2 from = handle->screenRect().center();
        game.drag(from, from + engine::Vec2(0.0f, share * track->screenRect().size().y), 8);
        game.frame();
    }

    // The scope is looked up on each call. A missing object or overlay counts as not scoped, which
    // is why the test first asserts that this is true before it relies on false.
    bool scoped() {
        engine::GameObject* scope = game.find(kScope);
        auto* overlay = scope ? scope->getComponent<engine::ScopeOverlay>() : nullptr;
        return overlay && overlay->visible && overlay->isActiveAndEnabled();
    }

    bool zooming() {
        auto* input = vitals->getComponent<game::InputControl>();
        return input && input->zooming_now;
    }

    testing_support::GameHarness game;
    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
    game::SliderController* slider = nullptr;
    kit::PlayerVitals* vitals = nullptr;
    engine::GameObject* weaponCamera = nullptr;
};

TEST_P(ScopedDeath, TheDeathViewTakesTheScopeTheZoomAndTheWeaponCameraAway) {
    const DeathCase& c = GetParam();
    dragSlider(2.0f);
    ASSERT_TRUE(scoped());
    ASSERT_TRUE(zooming());
    // In the scope only the Lens child has to be inactive; after the death the whole weapon camera
    // must be.
    ASSERT_FALSE(weaponCamera->transform().find("Lens")->gameObject().activeInHierarchy());
    // The alert a shot would raise sends the animals at the player; the sniper needs none.
    if (c.animals) level->alertAllcharacters();

    ASSERT_TRUE(game.stepUntil([this] { return gpm->outcome().isLevelEnd; }, c.within))
        << "the player was not killed";
    // The wait ends on the frame that decides the level; one more frame lets the death view take
    // effect before it is checked.
    game.frame();
    EXPECT_FALSE(scoped()) << "the scope picture stays over the death view";
    EXPECT_EQ(slider->sliderValue, 0.0f);
    EXPECT_EQ(game.text(kZoomText), "1X");
    EXPECT_FALSE(zooming());
    EXPECT_FALSE(vitals->zoomed);
    EXPECT_FALSE(weaponCamera->activeInHierarchy());

    // The same drag that opened the scope at the start, so a result of nothing can only come from
    // the player being dead.
    dragSlider(2.0f);
    EXPECT_FALSE(scoped()) << "a dead player's slider zooms nothing";
    EXPECT_EQ(slider->sliderValue, 0.0f);
    ASSERT_TRUE(game.stepUntil([this] { return game.isActive(kFail); }, 3.0));
    EXPECT_EQ(game.text(kFail + "/Panel/Hint"), Constants::LevelFailHintTexts(c.hint));
    EXPECT_FALSE(scoped());
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The names count levels from 1 and the indices from 0, so Level3BoarRush plays index 2. The
// sniper cases get more time than the animals, which are alerted at once.
INSTANTIATE_TEST_SUITE_P(
    EveryDeath, ScopedDeath,
    ::testing::Values(
        DeathCase{"Level3BoarRush", 2, true, Constants::LevelFailHintEnum::PLAYER_DEATH, 40.0},
        DeathCase{"Level10BigCats", 9, true, Constants::LevelFailHintEnum::PLAYER_DEATH, 40.0},
        DeathCase{"Level20NightHighway", 19, true, Constants::LevelFailHintEnum::PLAYER_DEATH, 40.0},
        DeathCase{"Level12Hostage", 11, false, Constants::LevelFailHintEnum::SNIPER_DEATH, 90.0},
        DeathCase{"Level15Overwatch", 14, false, Constants::LevelFailHintEnum::SNIPER_DEATH, 60.0}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

}  // namespace
