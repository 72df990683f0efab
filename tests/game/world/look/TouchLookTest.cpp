/*
 * Drives the look rig with finger drags, mouse motion and stored settings and checks the angles
 * that result. Input adds degrees to the target angles rotationX and rotationY on SmoothMouseLook,
 * which limits them and turns the rig towards them, gliding after a finger and landing at once
 * after the mouse. Tests therefore check the target soon after the input, but wait for the rig
 * before reading its yaw. Settings and the level number are shared outside the world, so the
 * level, its limits and any stored values are set before the first frame when a test needs them
 * from the start.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/base/state/SessionManager.h"
#include "game/front/menus/MenuWorld.h"
#include "game/world/look/CameraControl.h"
#include "game/world/look/DesktopMouseLook.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/LookSettings.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/look/VeshFPSTouchesHandler.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace {

using engine::Vec2;
using game::SmoothMouseLook;
using game::TouchScriptNavy;

// The player rig of the gameplay scene: player, look rig, main camera, and a full-screen look surface.
class TouchLook : public ::testing::Test {
protected:
    // The level number outlives the fixture, so it is zeroed here and again in the destructor to
    // keep one test's level out of the next. The touch script gets its player by hand, but the
    // look component gets none, because finding it is what the first test checks.
    TouchLook() {
        engine::Screen::reset();
        game::SessionManager::currentLevelNumber() = 0;
        engine::installInput(world);
        engine::installUi(world);
        input = &engine::InputSystem::of(world)->useScriptedInput();

        player = world.createObject("FPS Player");
        vitals = player->addComponent<kit::PlayerVitals>();
        player->addComponent<game::InputControl>();
        rig = world.createObject("Look Rig", &player->transform());
        look = rig->addComponent<SmoothMouseLook>();
        touch = rig->addComponent<TouchScriptNavy>();
        touch->FPSPlayerComponent = vitals;
        mouse = rig->addComponent<game::DesktopMouseLook>();
        engine::GameObject* camera = world.createObject("Main Camera", &rig->transform());
        // The look component finds the player through this tag and the playerObj of the
        // CameraControl on the same object, so both must be in place before the first tick.
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        camera->addComponent<game::CameraControl>()->playerObj = player;

        engine::GameObject* hud = world.createObject("HUD");
        hud->addComponent<engine::RectTransform>();
        hud->addComponent<engine::Canvas>();
        engine::GameObject* area = world.createObject("Look Area", &hud->transform());
        area->addComponent<engine::RectTransform>()->fillParent();
        area->addComponent<game::VeshFPSTouchesHandler>();
    }
    ~TouchLook() override {
        game::SessionManager::currentLevelNumber() = 0;
        engine::Screen::reset();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
    }
    // A finger drag across the look surface in 10-pixel steps, one per frame.
    void drag(Vec2 by, Vec2 from = {640, 360}) {
        // One step for each 10 pixels, rounded up: 100 pixels take 10 steps and a (10, 10) drag,
        // 14.1 pixels long, takes 2. The minimum of one keeps a drag of zero length from dividing
        // by zero.
        int steps = std::max(1, static_cast<int>(std::ceil(glm::length(by) / 10)));
        input->touchDown(1, from).nextFrame();
        for (int i = 1; i <= steps; ++i)
            input->touchMove(1, from + by * (static_cast<float>(i) / steps)).nextFrame();
        input->touchUp(1, from + by);
        // The queue holds one tick for the touch down, one for each step and one for the release,
        // so steps + 2 plays exactly all of it. A test that goes on reads the rig on the release
        // tick.
        frame(steps + 2);
    }
    // Degrees in (-180, 180].
    float rigYaw() const {
        // Euler angles may come back as 350 for a turn of -10, so values are folded into one half
        // turn either side of zero. The fmod keeps the sign, which is why both ends need a
        // correction.
        float yaw = std::fmod(rig->transform().eulerAngles().y, 360.0f);
        return yaw > 180 ? yaw - 360 : yaw <= -180 ? yaw + 360 : yaw;
    }

    // Declared before the world, so it is created first and destroyed last.
    menus_test::SavedStore store;
    engine::World world;
    engine::ScriptedInput* input = nullptr;
    engine::GameObject* player = nullptr;
    kit::PlayerVitals* vitals = nullptr;
    engine::GameObject* rig = nullptr;
    SmoothMouseLook* look = nullptr;
    TouchScriptNavy* touch = nullptr;
    game::DesktopMouseLook* mouse = nullptr;
};

TEST_F(TouchLook, TheFirstFrameFindsThePlayerThroughTheMainCamera) {
    frame();
    EXPECT_EQ(look->playerObj.get(), player);
    EXPECT_EQ(look->InputComponent.get(), player->getComponent<game::InputControl>());
    EXPECT_EQ(look->myTransform.get(), &rig->transform());
    EXPECT_EQ(touch->smoothMouseLook.get(), look);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity);
}

struct DragCase {
    const char* label;
    float sensitivity;  // degrees per pixel, stored before the level starts
    bool invertY;
    Vec2 by;
    float turnX;
    float turnY;
};
std::ostream& operator<<(std::ostream& os, const DragCase& c) {
    return os << c.label;
}

class Dragging : public TouchLook, public ::testing::WithParamInterface<DragCase> {};

// Writes the settings before the first tick, as a level starting with stored values would find
// them. The turn is pixels times sensitivity: 100 at 0.1 gives 10 degrees, and 50 up gives -5,
// because a negative rotationY looks up unless the pitch is inverted.
TEST_P(Dragging, TurnsByDegreesPerPixel) {
    const DragCase& c = GetParam();
    engine::settings().setFloat(game::LookSettings::kSensitivityKey, c.sensitivity);
    engine::settings().setInt(game::LookSettings::kInvertYKey, c.invertY ? 1 : 0);
    frame();
    drag(c.by);
    EXPECT_NEAR(look->rotationX, c.turnX, 1e-3f);
    EXPECT_NEAR(look->rotationY, c.turnY, 1e-3f);
    EXPECT_FALSE(look->isTouchMoved) << "cleared at the drag's end";
    // Three seconds let the glide finish, so the rig's yaw can be compared with the target.
    frame(180);
    EXPECT_NEAR(rigYaw(), c.turnX, 0.05f) << "the rig follows";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dragging,
    ::testing::Values(DragCase{"100 px right at the default speed", 0.1f, false, {100, 0}, 10, 0},
                      DragCase{"50 px up lowers the pitch", 0.1f, false, {0, 50}, 0, -5},
                      DragCase{"a faster stored speed", 0.2f, false, {-60, -30}, -12, 6},
                      DragCase{"inverted pitch", 0.1f, true, {0, 50}, 0, 5}));

TEST_F(TouchLook, AFingersDragGlidesToItsAngleButTheMouseLandsAtOnce) {
    frame();
    drag({100, 0});
    const float afterFinger = rigYaw();
    EXPECT_LT(afterFinger, 9.9f) << "the finger's turn is still easing in two frames after release";
    frame(180);
    // Sends the rig back to zero and waits for it, so the mouse part starts from the same angle as
    // the finger part.
    look->rotationX = 0;
    frame(180);

    input->moveMouse({640, 360}).nextFrame().press("mouse 0").nextFrame();
    for (int i = 0; i < 10; ++i) input->moveMouseBy({10, 0}).nextFrame();
    input->release("mouse 0");
    // The queue holds 12 ticks up to the last motion, and the release falls on the 13th. This
    // stops right after the motion, and the single frame below plays the release, which must not
    // move the rig any further.
    frame(12);
    const float atRelease = rigYaw();
    frame();
    EXPECT_NEAR(atRelease, 10, 0.01f) << "the left-button drag has landed by its release";
    EXPECT_NEAR(rigYaw(), atRelease, 1e-4f) << "and does not glide on";
}

// Here the settings change after the rig has already run a tick, so a value read only once at the
// start would fail. At 0.3 degrees a pixel, 10 pixels give 3 on both axes, positive on y because
// the pitch is inverted.
TEST_F(TouchLook, AChangedSettingReachesTheLiveRig) {
    frame();
    game::LookSettings::storeSensitivity(0.3f);
    game::LookSettings::storeInvertY(true);
    drag({10, 10});
    EXPECT_NEAR(look->rotationX, 3, 1e-4f);
    EXPECT_NEAR(look->rotationY, 3, 1e-4f);
}

struct Limits {
    const char* label;
    int level;
    std::vector<SmoothMouseLook::Constraint> table;
    float minX, maxX, minY, maxY;
};
std::ostream& operator<<(std::ostream& os, const Limits& c) {
    return os << c.label;
}

class LevelLimits : public TouchLook, public ::testing::WithParamInterface<Limits> {};

// The level number is the index into the table, counted from 0, and both are set before the first
// tick. An index past the end or an empty table leaves the wide limits of 360 and 85 degrees.
TEST_P(LevelLimits, ComeFromTheLevelsEntry) {
    const Limits& c = GetParam();
    game::SessionManager::currentLevelNumber() = c.level;
    look->constraint = c.table;
    frame();
    EXPECT_EQ(look->minimumX, c.minX);
    EXPECT_EQ(look->maximumX, c.maxX);
    EXPECT_EQ(look->minimumY, c.minY);
    EXPECT_EQ(look->maximumY, c.maxY);
}

const std::vector<SmoothMouseLook::Constraint> kThreeLevels{
    {-40, 40, -15, 15}, {-50, 50, -15, 15}, {-30, 30, -20, 10}};

INSTANTIATE_TEST_SUITE_P(Table, LevelLimits,
                         ::testing::Values(Limits{"level 2", 2, kThreeLevels, -30, 30, -20, 10},
                                           Limits{"level 0", 0, kThreeLevels, -40, 40, -15, 15},
                                           Limits{"past the table", 3, kThreeLevels, -360, 360, -85, 85},
                                           Limits{"no table", 0, {}, -360, 360, -85, 85}));

TEST_F(TouchLook, TheLimitsHoldAndADragBackActsAtOnce) {
    game::SessionManager::currentLevelNumber() = 2;
    look->constraint = kThreeLevels;
    frame();
    // 400 pixels ask for 40 degrees and stop at the limit of 30. The 20 degrees back then give 10;
    // had the excess been kept, they would give 20.
    drag({400, 0});
    EXPECT_FLOAT_EQ(look->rotationX, 30);
    drag({-200, 0});
    EXPECT_FLOAT_EQ(look->rotationX, 10)
        << "the stored angle was clamped, so the way back starts at the limit";
    // 300 pixels up ask for -30 degrees, which the level's lower limit holds at -20.
    drag({0, 300});
    EXPECT_FLOAT_EQ(look->rotationY, -20);
    EXPECT_FLOAT_EQ(look->inputY, -20);
    frame(180);
    EXPECT_NEAR(rigYaw(), 10, 0.05f);
}

// No table is set, so the limits are plus and minus 360. Clamping first would turn 370 into 360;
// reducing first gives 10, and 725 loses two full turns and gives 5.
TEST_F(TouchLook, AnAccumulatedTurnIsReducedModulo360BeforeTheClamp) {
    frame();
    for (auto [turn, expected] : {std::pair{370.0f, 10.0f}, {-370.0f, -10.0f}, {725.0f, 5.0f}}) {
        look->rotationX = turn;
        frame();
        EXPECT_FLOAT_EQ(look->rotationX, expected) << turn;
    }
}

class Smoothing : public TouchLook, public ::testing::WithParamInterface<float> {};

// All time scales must give the same yaws, about 7, 11.55 and 14.5 degrees on the way to 20, so
// slow motion must not slow the view down.
TEST_P(Smoothing, KeepsTheSameRealTimePaceAtEveryTimeScale) {
    world.clock().setTimeScale(GetParam());
    frame(90);
    look->rotationX = 20;
    std::vector<float> yaws;
    for (int i = 0; i < 3; ++i) {
        frame();
        yaws.push_back(rigYaw());
    }
    // Each frame closes 0.35 of the remaining angle.
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(yaws[n - 1], 20 * (1 - std::pow(0.65f, n)), 0.02f) << "frame " << n;
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Smoothing, ::testing::Values(1.0f, 0.5f, 0.1f));

// While time stands still the drag still adds up, 800 pixels to 80 degrees, but neither the limit
// nor the rig acts on it. The first tick after resuming cuts the target to the level's 30, and the
// rig then turns to that and not to 80.
TEST_F(TouchLook, AtTimeScaleZeroTheRigWaitsAndTurnsOnResume) {
    game::SessionManager::currentLevelNumber() = 2;
    look->constraint = kThreeLevels;
    frame();
    engine::Quat before = rig->transform().rotation();
    world.clock().setTimeScale(0);
    drag({800, 0});
    frame(30);
    EXPECT_FLOAT_EQ(look->rotationX, 80) << "not clamped while the game stands still";
    EXPECT_EQ(rig->transform().rotation(), before);

    world.clock().setTimeScale(1);
    frame();
    EXPECT_FLOAT_EQ(look->rotationX, 30);
    frame(180);
    EXPECT_NEAR(rigYaw(), 30, 0.05f);
}

struct MouseCase {
    const char* label;
    float sensitivity;
    bool invertY;
    Vec2 motion;  // pixels
    float turnX;
    float turnY;
};
std::ostream& operator<<(std::ostream& os, const MouseCase& c) {
    return os << c.label;
}

class MouseLook : public TouchLook, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseLook, TurnsWhileTheRightButtonIsHeldAndLandsAtOnce) {
    const MouseCase& c = GetParam();
    game::LookSettings::storeSensitivity(c.sensitivity);
    game::LookSettings::storeInvertY(c.invertY);
    frame(120);
    // The 40 pixels before the press, and the 40 after the release below, must not count: each
    // would add 4 degrees at 0.1 a pixel. The queue is three ticks long, so frame(3) ends on the
    // tick of the wanted motion.
    input->moveMouseBy({40, 40}).nextFrame().press("mouse 1").nextFrame().moveMouseBy(c.motion).nextFrame();
    frame(3);
    EXPECT_NEAR(rigYaw(), c.turnX, 1e-3f) << "on the frame of the motion, no glide";
    input->release("mouse 1").nextFrame().moveMouseBy({40, 40});
    frame(5);
    EXPECT_NEAR(look->rotationX, c.turnX, 1e-4f);
    EXPECT_NEAR(look->rotationY, c.turnY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MouseLook,
    ::testing::Values(MouseCase{"a tenth of a degree per pixel", 0.1f, false, {100, 0}, 10, 0},
                      MouseCase{"sensitivity", 0.2f, false, {-50, 0}, -10, 0},
                      MouseCase{"up looks up", 0.1f, false, {0, 50}, 0, -5},
                      MouseCase{"inverted", 0.1f, true, {0, 50}, 0, 5}));

TEST_F(TouchLook, TheLookSettingsAreStoredAndBadValuesFallBackWithALogLine) {
    game::LookSettings::storeSensitivity(0.25f);
    game::LookSettings::storeScopedSensitivity(1.5f);
    game::LookSettings::storeInvertY(true);
    // Reads the values back through a reopened store, so they must really have been saved. The
    // default of -1 would give away a missing key.
    auto next = store.reopen();
    EXPECT_FLOAT_EQ(next->getFloat(game::LookSettings::kSensitivityKey, -1), 0.25f);
    EXPECT_FLOAT_EQ(next->getFloat(game::LookSettings::kScopedSensitivityKey, -1), 1.5f);
    EXPECT_EQ(next->getInt(game::LookSettings::kInvertYKey, -1), 1);

    // Writes straight to the settings to plant what a damaged or edited store could hold: a number
    // out of range, a text in place of a number, and a flag that is neither 0 nor 1. Each falls
    // back to its own default, so the 7 does not count as true.
    engine::settings().setFloat(game::LookSettings::kSensitivityKey, 40.0f);
    engine::settings().setString(game::LookSettings::kScopedSensitivityKey, "fast");
    engine::settings().setInt(game::LookSettings::kInvertYKey, 7);
    // Created just before the load so that it catches the lines the load writes, one for each bad
    // key.
    engine::log::Capture log;
    const game::LookSettings s = game::LookSettings::load();
    EXPECT_FLOAT_EQ(s.sensitivity, game::LookSettings::kDefaultSensitivity);
    EXPECT_FLOAT_EQ(s.scopedSensitivity, game::LookSettings::kDefaultScopedSensitivity);
    EXPECT_FALSE(s.invertY);
    EXPECT_TRUE(log.contains("'LookSensitivity' = 40 is outside"));
    EXPECT_TRUE(log.contains("'ScopedSensitivity' is not a number"));
    EXPECT_TRUE(log.contains("'InvertY' = 7 is outside"));
}

// Both routes see the same 100 pixels, the left button's drag on the surface and the right
// button's mouse look. Each alone would give 10 degrees, so counting both would give 20.
TEST_F(TouchLook, ALeftButtonDragTurnsOnceEvenWhileTheMouseLooks) {
    frame();
    input->moveMouse({640, 360}).nextFrame().press("mouse 1").nextFrame().press("mouse 0").nextFrame();
    for (int i = 0; i < 10; ++i) input->moveMouseBy({10, 0}).nextFrame();
    input->release("mouse 0").release("mouse 1");
    frame(15);
    EXPECT_NEAR(look->rotationX, 10, 1e-3f) << "the drag's 10 degrees, without the mouse motion's 10 on top";
}

}  // namespace
