/*
 * Drives the settings panel through the game harness by touch and key, then checks what was
 * stored, what the panel shows and what changes in a level. A test opens the panel from the menu
 * or the pause screen, and that step records the panel's root path in a shared member, so the row
 * helpers work on either copy. Tests that measure turning must start a level first, since that is
 * what finds the look component. Reopening the save file stands in for the next launch, and
 * display and render quality live outside the fixture, so teardown puts them back.
 */
#include "MenuScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Display.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/base/state/Constants.h"
#include "game/front/menus/ControlBindings.h"
#include "game/front/menus/DisplaySettings.h"
#include "game/front/menus/QualitySettings.h"
#include "game/world/look/LookSettings.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using SingleSceneTemplate::Constants;

const std::string kMenuSettings = "/HeaderFooter/Settings";
const std::string kPauseSettings = scenario::kPause + "/Settings";
using scenario::kLookRig;
using scenario::kPlayer;

// The settings panel worked by hand, in the menu or on the pause screen, and what each setting then
// does in a level.
class SettingsScenario : public ::testing::Test {
protected:
    void SetUp() override { menu_scenario::returningPlayer(game); }
    void TearDown() override {
        // The full-screen test's handler captures a local of the test body, which is gone by the
        // time teardown runs, so the handler is dropped first.
        engine::Display::setFullscreenHandler(nullptr);
        engine::Display::noteFullscreen(false);
        // The quality test ends on the highest setting, which would otherwise carry over into
        // whatever test runs next.
        engine::RenderQuality::current() = {};
    }

    // An ASSERT that fails in here ends only this helper, not the calling test. The panel path is
    // set last, so it changes only once the settings are seen to be open.
    void openMenuSettings() {
        ASSERT_TRUE(game.loadScene(menu_scenario::kMenu));
        game.frames(3);
        menu_scenario::closeAdvert(game);
        ASSERT_TRUE(game.pressPath("/HeaderFooter/Header/Settings Button"));
        ASSERT_TRUE(game.isActive(kMenuSettings));
        panel = kMenuSettings;
    }
    // Must run before anything reads look, which is null until the level's look rig has been found
    // here.
    void startLevel() {
        ASSERT_TRUE(game.startLevelAndWait(0, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(3.5);
        look = game.component<game::SmoothMouseLook>(kLookRig);
        ASSERT_NE(look, nullptr);
    }
    // Needs a running level. It repoints panel at the pause screen's copy, so general and
    // setSlider address that copy from here on, even in a test that opened the menu's copy first.
    void pauseAndOpenSettings() {
        ASSERT_TRUE(game.press("PauseButton"));
        menu_scenario::closeAdvert(game);
        ASSERT_TRUE(game.isActive(scenario::kPause));
        ASSERT_TRUE(game.pressPath(scenario::kPause + "/Panel/Settings Button"));
        ASSERT_TRUE(game.isActive(kPauseSettings));
        panel = kPauseSettings;
    }
    // The result depends on panel, so one of the two opening helpers has to come first. After
    // openMenuSettings, "Quality/Value" becomes
    // /HeaderFooter/Settings/Panel/General/Quality/Value.
    std::string general(const std::string& row) const { return panel + "/Panel/General/" + row; }
    // A finger on the slider's track where `value` lies.
    void setSlider(const std::string& row, float value) {
        auto* slider = game.component<engine::Slider>(general(row) + "/Slider");
        auto* rect = game.component<engine::RectTransform>(general(row) + "/Slider");
        ASSERT_NE(slider, nullptr);
        const engine::UiRect r = rect->screenRect();
        // The share of the track to the left of the value: on a slider from 0 to 2, a value of 0.5
        // gives 0.25, so the finger lands a quarter of the way along.
        const float n = (value - slider->minValue) / (slider->maxValue - slider->minValue);
        const Vec2 at{r.min.x + n * r.size().x, r.center().y};
        // A frame passes between down and up so that the press is seen before its release, and
        // both name the same finger so that they pair up.
        game.input().touchDown(3, at).nextFrame().touchUp(3, at);
        game.frames(2);
        // The finger may land up to one percent of the range off, 0.02 on a slider from 0 to 2.
        // The look speed tests therefore compare turns with the value read back from the store,
        // not with the one asked for.
        EXPECT_NEAR(slider->value(), value, (slider->maxValue - slider->minValue) * 0.01f) << row;
    }
    // The game as the next start finds it: the same save file opened afresh, the stored keys applied.
    void restart() {
        // A new store is read from the same save directory, so a value that never reached the file
        // is missing afterwards. The world itself is kept, which is why the bindings have to be
        // applied to it again.
        engine::setSettings(engine::SettingsStore::open(game.saveDir().str()));
        game::ControlBindings::applyStored(game.world());
    }
    void dragOnField(Vec2 by) {
        const Vec2 from{400.0f, 300.0f};
        game.drag(from, from + by, 8);
        game.frames(2);
    }
    // Gives -1 when there is no rack or the current weapon is not a WeaponBehavior, which keeps a
    // missing gun apart from an empty one.
    int bullets() {
        auto* rack = game.component<kit::WeaponRack>(kPlayer);
        auto* gun = rack ? dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior()) : nullptr;
        return gun ? gun->bulletsLeft : -1;
    }
    // A tap of a key, then time for the gun to fire and settle.
    void tapKey(const std::string& key) {
        game.input().tap(key);
        game.seconds(1.5);
    }

    testing_support::GameHarness game;
    std::string panel;
    game::SmoothMouseLook* look = nullptr;
};

TEST_F(SettingsScenario, LookSpeedSetInTheMenuTurnsTheDragsOfALevelAndIsKept) {
    openMenuSettings();
    setSlider("Look Speed", 0.3f);
    // The fallback of -1 lies far from the expected value, so a key that was never written fails
    // the next check.
    const float stored = engine::settings().getFloat(game::LookSettings::kSensitivityKey, -1);
    EXPECT_NEAR(stored, 0.3f, 0.005f);
    EXPECT_EQ(game.text(general("Look Speed/Value")), fmt::format("{:.2f}\u00b0", stored));
    startLevel();
    const float before = look->rotationX;
    dragOnField({50.0f, 0.0f});
    // Uses the stored value because the slider may be 0.005 off: over 50 pixels that is 0.25
    // degrees, far beyond the 0.01 allowed here. At exactly 0.3 the turn is 15 degrees.
    EXPECT_NEAR(look->rotationX - before, 50.0f * stored, 0.01f);
    restart();
    EXPECT_FLOAT_EQ(game::LookSettings::load().sensitivity, stored);
}

TEST_F(SettingsScenario, ScopeSpeedScalesTheTurnThroughTheScope) {
    startLevel();
    auto* touch = game.component<game::TouchScriptNavy>(kLookRig);
    game.input().wheel(5.0f);
    game.seconds(1.0);
    // The baseline is read once the wheel roll has had a second to settle and while the scope
    // speed is still at its default of 1, so the new setting can be checked as a plain factor on
    // it.
    const float normal = touch->degreesPerPixel();
    pauseAndOpenSettings();
    setSlider("Scope Speed", 2.0f);
    ASSERT_TRUE(game.pressPath(kPauseSettings + "/Panel/Close"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_RESUME));
    game.frames(2);
    const float scoped = engine::settings().getFloat(game::LookSettings::kScopedSensitivityKey, -1);
    EXPECT_NEAR(scoped, 2.0f, 0.03f);
    // The reported rate is checked first and then a real drag, so a rate that is right but not
    // used for turning still fails.
    EXPECT_NEAR(touch->degreesPerPixel(), normal * scoped, 1e-5f);
    const float before = look->rotationX;
    dragOnField({60.0f, 0.0f});
    EXPECT_NEAR(look->rotationX - before, 60.0f * normal * scoped, 0.01f);
    restart();
    EXPECT_FLOAT_EQ(game::LookSettings::load().scopedSensitivity, scoped);
}

TEST_F(SettingsScenario, InvertYOnThePauseScreenFlipsThePitchOfADrag) {
    startLevel();
    dragOnField({0.0f, 60.0f});
    const float upright = look->rotationY;
    // Without this, a drag that did nothing would pass the final check, since 0 equals its own
    // negative.
    ASSERT_LT(upright, 0.0f);
    // Pitch adds up from drag to drag, so the second one must also start from level to come out as
    // the mirror image of the first.
    look->rotationY = 0.0f;
    pauseAndOpenSettings();
    ASSERT_TRUE(game.pressPath(general("Invert Y/Toggle")));
    EXPECT_EQ(game.text(general("Invert Y/Toggle/Label")), "ON");
    ASSERT_TRUE(game.pressPath(kPauseSettings + "/Panel/Close"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_RESUME));
    game.frames(2);
    dragOnField({0.0f, 60.0f});
    EXPECT_NEAR(look->rotationY, -upright, 0.01f) << "the same drag pitches the other way";
    restart();
    EXPECT_TRUE(game::LookSettings::load().invertY);
}

TEST_F(SettingsScenario, FullScreenAsksTheDisplayAndIsKept) {
    bool asked = false;
    engine::Display::setFullscreenHandler([&](bool on) { asked = on; });
    openMenuSettings();
    ASSERT_TRUE(game.pressPath(general("Full Screen/Toggle")));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(engine::Display::fullscreen());
    EXPECT_EQ(game.text(general("Full Screen/Toggle/Label")), "ON");
    restart();
    EXPECT_TRUE(game::DisplaySettings::load().fullScreen);
    ASSERT_TRUE(game.pressPath(general("Full Screen/Toggle")));
    // The flag is still true from the first press, so this holds only if the handler was called
    // again with false.
    EXPECT_FALSE(asked);
    EXPECT_FALSE(game::DisplaySettings::load().fullScreen);
}

TEST_F(SettingsScenario, QualityShortensTheDrawDistanceThinsTheParticlesAndChoosesTheShadows) {
    openMenuSettings();
    setSlider("Quality", 0.0f);
    EXPECT_EQ(game.text(general("Quality/Value")), "LOW");
    EXPECT_FLOAT_EQ(engine::settings().getFloat(Constants::quality, -1), 0.0f)
        << "stored as a float, as ever";
    startLevel();
    engine::Camera* camera = engine::Camera::main(game.world());
    // The far plane of a perspective matrix: m32 / (m22 + 1).
    auto farPlane = [camera] {
        // The near plane cancels out of this ratio. With near 1, far 3 and depth from -1 to 1, m22
        // is -2 and m32 is -3, so -3 / (-2 + 1) gives 3.
        const engine::Mat4 p = camera->projectionMatrix();
        return p[3][2] / (p[2][2] + 1.0f);
    };
    // Quality shortens the projection and leaves farClipPlane at its full value, so that field
    // serves as the yardstick at both ends of the setting.
    EXPECT_NEAR(farPlane(), camera->farClipPlane / 3.0f, camera->farClipPlane * 0.01f);
    engine::GameObject* smoke = game.world().createObject("Smoke");
    auto* particles = smoke->addComponent<engine::ParticleSystem>();
    particles->emissionRate = 300.0f;
    // Longer than the one second measured, so no particle dies before the count. The count is then
    // the number emitted: 300 at full quality and a third of that, 100, at the lowest.
    particles->lifetime = 5.0f;
    game.seconds(1.0);
    const int thin = particles->particleCount();
    EXPECT_NEAR(thin, 100, 12);
    EXPECT_EQ(engine::RenderQuality::current().shadows, engine::ShadowQuality::Off);

    // Stored directly while the level runs, with no frame stepped before the check, so the new
    // shadow quality has to apply at once.
    game::QualitySettings::store(1.0f);
    EXPECT_EQ(engine::RenderQuality::current().shadows, engine::ShadowQuality::Low);

    game::QualitySettings::store(2.0f);
    EXPECT_NEAR(farPlane(), camera->farClipPlane, camera->farClipPlane * 0.01f);
    // The thinned particles are only a second old and would live on, so without clearing them the
    // next count would be near 400 instead of 300.
    particles->clear();
    game.seconds(1.0);
    EXPECT_NEAR(particles->particleCount(), 300, 12);
    EXPECT_EQ(engine::RenderQuality::current().shadows, engine::ShadowQuality::High);
    restart();
    EXPECT_FLOAT_EQ(game::QualitySettings::load(), 2.0f);
}

TEST_F(SettingsScenario, ARebindingMovesFireToAnotherKeyAndResetBringsItBack) {
    openMenuSettings();
    ASSERT_TRUE(game.pressPath(kMenuSettings + "/Panel/Controls Tab"));
    const std::string fireKey = kMenuSettings + "/Panel/Controls/Fire/Key";
    EXPECT_EQ(game.text(fireKey + "/Label"), "LEFT CLICK / SPACE");
    ASSERT_TRUE(game.pressPath(fireKey));
    EXPECT_EQ(game.text(fireKey + "/Label"), "PRESS A KEY");
    // One key replaces the whole keyboard and mouse side of the action, so both the click and the
    // space bar are given up.
    game.input().tap("k");
    game.frames(2);
    EXPECT_EQ(game.text(fireKey + "/Label"), "K");
    EXPECT_EQ(game.text(kMenuSettings + "/Panel/Controls/Fire/Pad/Label"), "-") << "the pad keeps its own";

    restart();
    startLevel();
    // Later counts are relative to this one, so the test does not depend on the magazine size.
    const int loaded = bullets();
    tapKey("space");
    EXPECT_EQ(bullets(), loaded) << "space no longer fires";
    tapKey("k");
    EXPECT_EQ(bullets(), loaded - 1) << "k does";

    pauseAndOpenSettings();
    ASSERT_TRUE(game.pressPath(kPauseSettings + "/Panel/Controls Tab"));
    ASSERT_TRUE(game.pressPath(kPauseSettings + "/Panel/Controls/Reset"));
    EXPECT_EQ(game.text(kPauseSettings + "/Panel/Controls/Fire/Key/Label"), "LEFT CLICK / SPACE");
    // Reset removes the stored entry altogether and does not write the defaults out.
    EXPECT_FALSE(engine::settings().hasKey(game::ControlBindings::kKey));
    ASSERT_TRUE(game.pressPath(kPauseSettings + "/Panel/Close"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_RESUME));
    game.frames(2);
    tapKey("k");
    EXPECT_EQ(bullets(), loaded - 1);
    tapKey("space");
    EXPECT_EQ(bullets(), loaded - 2) << "space fires again";
}

TEST_F(SettingsScenario, APadButtonBindsToThePadBoxAndEscCancels) {
    openMenuSettings();
    ASSERT_TRUE(game.pressPath(kMenuSettings + "/Panel/Controls Tab"));
    const std::string reloadPad = kMenuSettings + "/Panel/Controls/Reload/Pad";
    ASSERT_TRUE(game.pressPath(reloadPad));
    // Input from the wrong device is ignored and the box goes on waiting, so the pad press below
    // still lands in it.
    game.input().tap("r");
    game.frames(2);
    EXPECT_EQ(game.text(reloadPad + "/Label"), "PRESS A PAD BUTTON") << "a key is no pad button";
    game.input().tap("pad b");
    game.frames(2);
    EXPECT_EQ(game.text(reloadPad + "/Label"), "B") << "the pad's back button binds like any other";
    EXPECT_TRUE(game.isActive(kMenuSettings)) << "and does not close the settings";
    // The keyboard side of the action is untouched, even though R was tapped while the pad box was
    // listening.
    EXPECT_EQ(game::ControlBindings::keysOf(game.world(), "Reload", false), std::vector<std::string>{"r"});

    const std::string reloadKey = kMenuSettings + "/Panel/Controls/Reload/Key";
    ASSERT_TRUE(game.pressPath(reloadKey));
    game.input().tap("escape");
    game.frames(2);
    EXPECT_EQ(game.text(reloadKey + "/Label"), "R") << "cancelled";
    EXPECT_TRUE(game.isActive(kMenuSettings)) << "Esc cancels the box, not the settings";
}

TEST_F(SettingsScenario, BadStoredValuesFallBackToTheDefaultsWithALogLine) {
    game.world();
    engine::SettingsStore& s = engine::settings();
    // Each key is spoilt in its own way: numbers out of range, text where a number belongs, and
    // bindings that parse as JSON but hold entries to be refused.
    s.setFloat(game::LookSettings::kSensitivityKey, 99.0f);
    s.setString(game::LookSettings::kScopedSensitivityKey, "fast");
    s.setInt(game::LookSettings::kInvertYKey, 5);
    s.setFloat(Constants::quality, 7.5f);
    s.setInt(game::DisplaySettings::kFullScreenKey, -1);
    s.setInt(game::DisplaySettings::kWindowWidthKey, 12);
    s.setString(game::ControlBindings::kKey, R"({"Fire": "k", "Nothing": ["x"]})");
    restart();
    openMenuSettings();
    EXPECT_EQ(game.text(general("Look Speed/Value")), "0.10\u00b0");
    EXPECT_EQ(game.text(general("Scope Speed/Value")), "1.00x");
    EXPECT_EQ(game.text(general("Invert Y/Toggle/Label")), "OFF");
    EXPECT_EQ(game.text(general("Quality/Value")), "HIGH");
    const game::DisplaySettings display = game::DisplaySettings::load();
    EXPECT_FALSE(display.fullScreen);
    EXPECT_EQ(display.windowWidth, 1280);
    // A refused entry leaves the action on its default keys, so Fire is never left without one.
    EXPECT_EQ(game::ControlBindings::keysOf(game.world(), "Fire", false),
              (std::vector<std::string>{"mouse 0", "space"}));
    // The eight lines cover seven keys, because the bindings report each bad entry separately.
    // Only a part of each line is matched.
    for (const char* line :
         {"'LookSensitivity' = 99 is outside", "'ScopedSensitivity' is not a number",
          "'InvertY' = 5 is outside", "'Quality' = 7.5 is outside", "'FullScreen' = -1 is outside",
          "'WindowWidth' = 12 is outside", "'InputBindings' has a bad entry 'Fire'",
          "'InputBindings' has a bad entry 'Nothing'"}) {
        EXPECT_TRUE(game.logged(line)) << line;
    }
}

}  // namespace
