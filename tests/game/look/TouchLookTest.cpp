/*
 * Follows finger and mouse input through the look components to the rotation of the rig. Scripted
 * input is queued frame by frame and played back as the world ticks; a drag on the look surface or
 * a mouse motion changes rotationX and rotationY on SmoothMouseLook, and the rig then eases
 * towards those angles. The tests therefore check the stored angles right after the input and the
 * rig's yaw about three seconds later. One frame has to run before any input, because the look
 * finds its player and limits in it.
 */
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
#include "game/look/CameraControl.h"
#include "game/look/DesktopMouseLook.h"
#include "game/look/SmoothMouseLook.h"
#include "game/look/TouchScriptNavy.h"
#include "game/look/VeshFPSTouchesHandler.h"
#include "game/menus/MenuWorld.h"
#include "game/state/SessionManager.h"
#include "game/weapon/InputControl.h"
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
    // Screen and level number are global, so they are reset here and again in the destructor. The
    // input module must be installed before its system can be fetched and switched to scripted
    // input.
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
        // The look gets no player from the fixture; it reaches it through the camera with this tag
        // and the playerObj of its CameraControl.
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        camera->addComponent<game::CameraControl>()->playerObj = player;

        engine::GameObject* hud = world.createObject("HUD");
        hud->addComponent<engine::RectTransform>();
        hud->addComponent<engine::Canvas>();
        engine::GameObject* area = world.createObject("Look Area", &hud->transform());
        // Fills the canvas, so a drag may start anywhere on the screen and still land on the
        // surface.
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
        // A drag of 400 pixels makes 40 steps. The minimum of 1 keeps a zero-length drag from
        // dividing by zero below.
        int steps = std::max(1, static_cast<int>(std::ceil(glm::length(by) / 10)));
        input->touchDown(1, from).nextFrame();
        for (int i = 1; i <= steps; ++i)
            input->touchMove(1, from + by * (static_cast<float>(i) / steps)).nextFrame();
        input->touchUp(1, from + by);
        // Plays exactly what was queued: one frame for the touch down, one for each step and one
        // for the touch up.
        frame(steps + 2);
    }
    // Degrees in (-180, 180].
    float rigYaw() const {
        // fmod leaves a value between -360 and 360, which one turn brings into range: 350 becomes
        // -10, and -180 becomes 180.
        float yaw = std::fmod(rig->transform().eulerAngles().y, 360.0f);
        return yaw > 180 ? yaw - 360 : yaw <= -180 ? yaw + 360 : yaw;
    }

    // Declared before the world, so it is created first and destroyed last, and the settings
    // outlast the components.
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

// Nothing but the touch component's vitals was wired by hand; the remaining links have to be there
// after a single tick.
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
    bool zoomed;
    // Left empty, the slider is not touched and the zoomed drag keeps its default.
    std::optional<float> slider;
    Vec2 by;
    float turnX;
    float turnY;
};
// googletest prints a parameter through this operator, so a failing case shows its label instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const DragCase& c) {
    return os << c.label;
}

class Dragging : public TouchLook, public ::testing::WithParamInterface<DragCase> {};

// Unzoomed, 5 pixels make a degree, so 100 pixels turn by 20; zoomed it takes 50 by default, so
// the same drag turns by 2. Vertical drags change sign: 50 pixels up give -10.
TEST_P(Dragging, TurnsByPixelsPerDegree) {
    const DragCase& c = GetParam();
    frame();
    vitals->zoomed = c.zoomed;
    if (c.slider) touch->updateTouchDragWithSlider(*c.slider);
    drag(c.by);
    EXPECT_NEAR(look->rotationX, c.turnX, 1e-3f);
    EXPECT_NEAR(look->rotationY, c.turnY, 1e-3f);
    EXPECT_FALSE(look->isTouchMoved) << "cleared at the drag's end";
    // Three seconds for the eased rig to reach the angle that the drag has already stored.
    frame(180);
    EXPECT_NEAR(rigYaw(), c.turnX, 0.05f) << "the rig follows";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dragging,
    ::testing::Values(DragCase{"100 px right, unzoomed", false, {}, {100, 0}, 20, 0},
                      DragCase{"100 px right, zoomed", true, {}, {100, 0}, 2, 0},
                      DragCase{"50 px up lowers the pitch", false, {}, {0, 50}, 0, -10},
                      DragCase{"55 px at half zoom", true, 0.5f, {55, 0}, 2, 0},
                      DragCase{"slider at the top", true, 1.0f, {-100, 0}, -2, 0},
                      DragCase{
                          "the slider does not touch the unzoomed drag", false, 0.25f, {-60, -30}, -12, 6}));

TEST_F(TouchLook, TheZoomSliderSetsThePixelsPerDegree) {
    frame();
    for (auto [value, expected] : {std::pair{0.5f, 27.5f}, {1.0f, 50.0f}, {0.1f, 9.5f}}) {
        touch->updateTouchDragWithSlider(value);
        EXPECT_FLOAT_EQ(touch->ZoomedTouchDrag, expected) << value;
    }
    vitals->zoomed = true;
    // The loop ended with 0.1, so that is the value in force once zoomed. The default stays at 50
    // whatever the slider did.
    EXPECT_FLOAT_EQ(touch->currentTouchDrag(), 9.5f);
    EXPECT_FLOAT_EQ(touch->defaultZoomedTouchDrag, 50.0f);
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

// Level and table are both set before the first frame, and the limits are read after it.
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

// Each entry lists minimum and maximum of X, then minimum and maximum of Y. The level number is
// the index, so level 2 takes the third entry; level 3 lies past the end and gets the wide limits
// of 360 and 85 degrees.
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
    // 400 pixels ask for 80 degrees and are held at 30. The 100 pixels back then take off 20 and
    // give 10; had 80 been kept, the result would still sit at the limit.
    drag({400, 0});
    EXPECT_FLOAT_EQ(look->rotationX, 30);
    drag({-100, 0});
    EXPECT_FLOAT_EQ(look->rotationX, 10)
        << "the stored angle was clamped, so the way back starts at the limit";
    // Asks for -60 degrees and stops at the lower limit of -20; inputY has to carry the limited
    // value too.
    drag({0, 300});
    EXPECT_FLOAT_EQ(look->rotationY, -20);
    EXPECT_FLOAT_EQ(look->inputY, -20);
    frame(180);
    EXPECT_NEAR(rigYaw(), 10, 0.05f);
}

// Without a table the limits are -360 to 360, so clamping first would turn 370 into 360. Taking
// off full turns first gives 10, and 725 loses two turns to give 5.
TEST_F(TouchLook, AnAccumulatedTurnIsReducedModulo360BeforeTheClamp) {
    frame();
    for (auto [turn, expected] : {std::pair{370.0f, 10.0f}, {-370.0f, -10.0f}, {725.0f, 5.0f}}) {
        look->rotationX = turn;
        frame();
        EXPECT_FLOAT_EQ(look->rotationX, expected) << turn;
    }
}

class Smoothing : public TouchLook, public ::testing::WithParamInterface<float> {};

TEST_P(Smoothing, KeepsTheSameRealTimePaceAtEveryTimeScale) {
    world.clock().setTimeScale(GetParam());
    frame(90);
    // Set directly rather than by a drag, so that the three measured frames all ease towards one
    // fixed target. The yaw should read 7, 11.55 and about 14.51 degrees at each time scale.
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

// Input still counts while time stands still: the drag stores its full 80 degrees, but neither the
// clamp nor the rig acts on it. The first frame after resuming brings the angle down to the limit
// of 30.
TEST_F(TouchLook, AtTimeScaleZeroTheRigWaitsAndTurnsOnResume) {
    game::SessionManager::currentLevelNumber() = 2;
    look->constraint = kThreeLevels;
    frame();
    engine::Quat before = rig->transform().rotation();
    world.clock().setTimeScale(0);
    drag({400, 0});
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
    bool zoomed;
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

TEST_P(MouseLook, TurnsWhileTheRightButtonIsHeld) {
    const MouseCase& c = GetParam();
    mouse->setSensitivity(c.sensitivity);
    mouse->setInvertY(c.invertY);
    frame();
    vitals->zoomed = c.zoomed;
    // The 40-pixel moves before the press and after the release must have no effect; each would
    // add 4 degrees unzoomed. The queue fills five frames, the number ticked below.
    input->moveMouseBy({40, 40}).nextFrame().press("mouse 1").nextFrame().moveMouseBy(c.motion).nextFrame();
    input->release("mouse 1").nextFrame().moveMouseBy({40, 40});
    frame(5);
    EXPECT_NEAR(look->rotationX, c.turnX, 1e-4f);
    EXPECT_NEAR(look->rotationY, c.turnY, 1e-4f);
}

// At sensitivity 1 the mouse needs 10 pixels for a degree, and 100 when zoomed, the same factor of
// ten as between the two drags. Sensitivity multiplies the turn, so -50 pixels at 2 give -10
// degrees. Inverting flips only the pitch.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseLook,
    ::testing::Values(MouseCase{"unzoomed", false, 1, false, {100, 0}, 10, 0},
                      MouseCase{"zoomed is finer as the drag is", true, 1, false, {100, 0}, 1, 0},
                      MouseCase{"sensitivity", false, 2, false, {-50, 0}, -10, 0},
                      MouseCase{"up looks up", false, 1, false, {0, 50}, 0, -5},
                      MouseCase{"inverted", false, 1, true, {0, 50}, 0, 5}));

TEST_F(TouchLook, TheMouseSettingsAreStoredAndReadBack) {
    engine::settings().setFloat(game::DesktopMouseLook::kSensitivityKey, 1.5f);
    engine::settings().setInt(game::DesktopMouseLook::kInvertYKey, 1);
    // The component already existed when the values were stored; switching it off and on makes it
    // read them again.
    mouse->setEnabled(false);
    mouse->setEnabled(true);
    EXPECT_FLOAT_EQ(mouse->sensitivity, 1.5f);
    EXPECT_TRUE(mouse->invertY);
    mouse->setSensitivity(0.5f);
    // Read from the reopened store, to show that the setter saved the value and did not just
    // change the field. The default of -1 would give away a missing entry.
    EXPECT_FLOAT_EQ(store.reopen()->getFloat(game::DesktopMouseLook::kSensitivityKey, -1), 0.5f);
}

// A left-button drag counts as a touch on the look surface, so with the right button held the same
// 100 pixels could be counted twice: 20 degrees as a drag and 10 as mouse motion. Only the drag
// may count.
TEST_F(TouchLook, ALeftButtonDragTurnsOnceEvenWhileTheMouseLooks) {
    frame();
    input->moveMouse({640, 360}).nextFrame().press("mouse 1").nextFrame().press("mouse 0").nextFrame();
    for (int i = 0; i < 10; ++i) input->moveMouseBy({10, 0}).nextFrame();
    input->release("mouse 0").release("mouse 1");
    frame(15);
    EXPECT_NEAR(look->rotationX, 20, 1e-3f) << "the drag's 20 degrees, without the mouse motion's 10 on top";
}

}  // namespace
