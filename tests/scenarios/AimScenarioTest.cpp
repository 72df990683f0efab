/*
 * Plays a level with scripted mouse, wheel and pad input and reads the outcome from the look rig's
 * angles, the zoom slider, the scope overlay and the rounds left in the gun. Input takes effect
 * only as frames run, so each step queues or sets it and then advances the game before anything is
 * read. The look tests turn angles into screen pixels through the camera's current field of view,
 * which lets them compare hand movement with picture movement at different zooms.
 */
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScopeOverlay.h"
#include "game/base/state/Constants.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec2;
using SingleSceneTemplate::Constants;

using scenario::kLookRig;
using scenario::kPlayer;

// Level 1 in play, aimed the way a desktop or pad player aims it.
class AimScenario : public ::testing::Test {
protected:
    // The level is started and its objective screen dismissed before the components are looked up;
    // the assertions end a test here rather than let it use a null pointer.
    void SetUp() override {
        ASSERT_TRUE(game.startLevelAndWait(0, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(3.5);
        camera = engine::Camera::main(game.world());
        slider = game.component<game::SliderController>(scenario::kHud + "/ZoomSlider");
        look = game.component<game::SmoothMouseLook>(kLookRig);
        rack = game.component<kit::WeaponRack>(kPlayer);
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(look, nullptr);
        ASSERT_NE(rack, nullptr);
    }

    // Folds the angle into -180 to 180, so a small turn across zero gives a small difference: 350
    // becomes 890, leaves 170 after the remainder, and ends as -10.
    float yaw() const {
        const float y = std::fmod(look->transform().eulerAngles().y + 540.0f, 360.0f) - 180.0f;
        return y;
    }
    // Not folded like the yaw, so it can jump between 0 and 360; compare it only for change.
    float pitch() const { return look->transform().eulerAngles().x; }
    // Screen pixels a turn of `degrees` moves the picture's centre by, at the camera's field of view now.
    float screenPixels(float degrees) const {
        // The distance to the picture plane in pixels. For a height of 720 and a view of 60
        // degrees it is 360 / 0.577, about 624, so a turn of 10 degrees moves the centre by about
        // 110 pixels.
        const float focal = 0.5f * static_cast<float>(engine::Screen::height()) /
                            std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        return focal * std::tan(glm::radians(degrees));
    }
    // A missing overlay counts as not scoped, and a visible one counts only while its object is
    // active as well.
    bool scoped() {
        auto* overlay = game.component<engine::ScopeOverlay>(scenario::kHud + "/ZoomScope");
        return overlay && overlay->visible && overlay->isActiveAndEnabled();
    }
    // A left-button drag over the open field, 10 px a frame.
    void mouseDrag(Vec2 by) {
        const Vec2 from{400.0f, 300.0f};
        // The pointer gets to its start a frame before the button goes down, so the jump there is
        // not part of the drag.
        game.input().moveMouse(from).nextFrame().press("mouse 0").nextFrame();
        // Rounded up, so no step exceeds 10 pixels: 100 takes 10 steps, 105 takes 11.
        const int steps = static_cast<int>(std::ceil(glm::length(by) / 10.0f));
        for (int i = 1; i <= steps; ++i)
            game.input().moveMouse(from + by * (float(i) / float(steps))).nextFrame();
        game.input().release("mouse 0");
        // One frame for the first move, one for the press, one per step and one for the release.
        game.frames(steps + 3);
    }
    void wheel(float notches) {
        game.input().wheel(notches);
        game.frames(2);
    }
    // Gives -1 when the weapon in hand is not a `WeaponBehavior`, so that case cannot pass for an
    // empty magazine.
    int bullets() const {
        auto* gun = dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior());
        return gun ? gun->bulletsLeft : -1;
    }

    testing_support::GameHarness game;
    engine::Camera* camera = nullptr;
    game::SliderController* slider = nullptr;
    game::SmoothMouseLook* look = nullptr;
    kit::WeaponRack* rack = nullptr;
};

// 100 pixels at 0.1 degrees each make 10 degrees.
TEST_F(AimScenario, ALeftDragTurnsATenthOfADegreePerPixelAndStopsWithTheHand) {
    const float before = yaw();
    mouseDrag({100.0f, 0.0f});
    const float turned = yaw() - before;
    EXPECT_NEAR(turned, 10.0f, 0.05f);
    EXPECT_NEAR(screenPixels(turned) / 100.0f, 1.1f, 0.05f) << "about one screen pixel per pixel at 1280x720";
    game.frames(30);
    EXPECT_NEAR(yaw() - before, turned, 1e-3f) << "no glide after the release";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(AimScenario, ThroughTheScopeAPixelMovesTheSameShareOfThePictureAtEveryZoom) {
    float shares[3];
    const float zooms[3] = {0.3f, 0.6f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        slider->setSliderValue(zooms[i]);
        // Time for the view to settle at the new zoom, since the pixel measure depends on the
        // field of view at that moment.
        game.seconds(1.0);
        ASSERT_TRUE(scoped());
        const float before = yaw();
        game.input().press("mouse 1").nextFrame().moveMouseBy({40.0f, 0.0f}).nextFrame();
        game.frames(3);
        const float turned = yaw() - before;
        // The share of the picture's half-height that the turn moved its centre by.
        shares[i] = screenPixels(turned) / (0.5f * static_cast<float>(engine::Screen::height()));
        game.input().release("mouse 1");
        // The slider is put back and the look's turn cleared, then a second passes at rest, so the
        // next zoom does not start with what this one left over.
        slider->setSliderValue(zooms[i]);
        game.frames(2);
        look->rotationX = 0;
        game.frames(60);
    }
    EXPECT_GT(shares[0], 0.0f);
    // The shares are compared with the first one, within 3 percent of it, so the test fixes their
    // equality and not a particular speed.
    EXPECT_NEAR(shares[1], shares[0], shares[0] * 0.03f);
    EXPECT_NEAR(shares[2], shares[0], shares[0] * 0.03f);
}

// A notch is worth 0.1 of the slider. Unheld, 3 up gives 0.3, 1 down gives 0.2, and 5 more stop at
// exactly 0, where the scope comes down.
TEST_F(AimScenario, TheWheelZoomsInAndOutWhetherTheScopeIsDownRaisedOrHeld) {
    wheel(3.0f);
    EXPECT_NEAR(slider->sliderValue, 0.3f, 1e-4f);
    EXPECT_TRUE(scoped()) << "the wheel raises the scope";
    wheel(-1.0f);
    EXPECT_NEAR(slider->sliderValue, 0.2f, 1e-4f);
    wheel(-5.0f);
    EXPECT_EQ(slider->sliderValue, 0.0f);
    EXPECT_FALSE(scoped()) << "and lowers it";

    // Holding the button starts from 1.0 whatever the wheel did before; 4 notches out give 0.6 and
    // 2 in give 0.8.
    game.input().press("mouse 1");
    game.frames(2);
    EXPECT_EQ(slider->sliderValue, 1.0f) << "the held scope starts at full zoom";
    wheel(-4.0f);
    EXPECT_NEAR(slider->sliderValue, 0.6f, 1e-4f) << "out while held";
    wheel(2.0f);
    EXPECT_NEAR(slider->sliderValue, 0.8f, 1e-4f) << "in while held";
    // Far more than the slider's whole range, to push it against the lower limit that applies
    // while held.
    wheel(-20.0f);
    EXPECT_TRUE(scoped()) << "the held scope stays up at its lowest zoom";
    wheel(3.0f);
    // The value itself is not fixed here, only kept, so that the second hold can be compared with
    // it.
    const float chosen = slider->sliderValue;
    EXPECT_GT(chosen, 0.25f);
    game.input().release("mouse 1");
    game.frames(2);
    EXPECT_FALSE(scoped());
    game.input().press("mouse 1");
    game.frames(2);
    EXPECT_NEAR(slider->sliderValue, chosen, 1e-4f) << "held again, at the zoom last chosen";
    game.input().release("mouse 1");
    game.frames(2);
}

TEST_F(AimScenario, ThePadLooksScopesZoomsAndFires) {
    const float before = yaw();
    game.input().setAxis("pad rightx", 0.5f);
    game.frames(10);
    game.input().setAxis("pad rightx", 0.0f);
    game.frames(2);
    // Half deflection past the dead zone is 0.41; squared, 0.17 of 25 px a frame, at 0.1 degrees a pixel.
    const float perFrame = std::pow((0.5f - 0.15f) / 0.85f, 2.0f) * 25.0f * 0.1f;
    // About 0.42 degrees a frame, so some 4.2 after ten frames.
    EXPECT_NEAR(yaw() - before, 10 * perFrame, 0.1f);
    const float pitchBefore = pitch();
    game.input().setAxis("pad righty", -1.0f);
    game.frames(2);
    game.input().setAxis("pad righty", 0.0f);
    game.frames(2);
    EXPECT_NE(pitch(), pitchBefore) << "the stick's y pitches the view";

    game.input().setAxis("pad lefttrigger", 1.0f);
    game.frames(2);
    EXPECT_TRUE(scoped()) << "the left trigger raises the scope";
    game.input().tap("pad leftshoulder");
    game.frames(2);
    // One tap of a shoulder is worth 0.2, twice a wheel notch.
    EXPECT_NEAR(slider->sliderValue, 0.8f, 1e-4f) << "a shoulder zooms out";
    game.input().tap("pad rightshoulder");
    game.frames(2);
    EXPECT_EQ(slider->sliderValue, 1.0f) << "the other zooms in";

    const int loaded = bullets();
    // Held for three frames, yet only one round may leave the gun.
    game.input().setAxis("pad righttrigger", 1.0f);
    game.frames(3);
    game.input().setAxis("pad righttrigger", 0.0f);
    game.frames(2);
    EXPECT_EQ(bullets(), loaded - 1) << "the right trigger fires one round";
    game.input().setAxis("pad lefttrigger", 0.0f);
    game.frames(2);
    EXPECT_FALSE(scoped());
}

}  // namespace
