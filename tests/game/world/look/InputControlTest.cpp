/*
 * Feeds scripted keys, pad axes, touches and mouse motion through the shipped bindings into
 * InputControl and checks the fields it publishes for the rest of the player. Input is queued on
 * the script first and takes effect when frame ticks the world, with nextFrame splitting the queue
 * into successive ticks. On-screen buttons take a second route: ButtonDown and ButtonUp set flags
 * by the button's tag, and the next tick merges them with keys and pad. Screen state is shared by
 * the whole process, so the fixture resets it before and after each test.
 */
#include "engine/core/World.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/world/look/InputControl.h"
#include "kit/PlayerVitals.h"
#include "support/InputNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::InputControl;

// The player as the gameplay scene has it, fed by the shipped input bindings through a script.
class InputControlTest : public ::testing::Test {
protected:
    // The input and UI modules are installed before the scripted input is fetched from the world
    // and before the player exists. The input pointer refers to something reached through the
    // world, so it must not be used after the world is gone.
    InputControlTest() {
        engine::Screen::reset();
        engine::installInput(world);
        engine::installUi(world);
        input = &engine::InputSystem::of(world)->useScriptedInput();
        player = world.createObject("FPS Player");
        vitals = player->addComponent<kit::PlayerVitals>();
        control = player->addComponent<InputControl>();
    }
    ~InputControlTest() override { engine::Screen::reset(); }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
    }
    // Names the object after its tag, which is what lets a test fetch it again later with
    // world.find("FireButton").
    engine::GameObject* tagged(const std::string& tag) {
        engine::GameObject* go = world.createObject(tag);
        go->setTag(tag);
        return go;
    }

    engine::World world;
    engine::ScriptedInput* input = nullptr;
    engine::GameObject* player = nullptr;
    kit::PlayerVitals* vitals = nullptr;
    InputControl* control = nullptr;
};

// Checks the shipped bindings file itself, without a world, against the names the player code asks
// for, so a renamed or dropped binding shows up here by name.
TEST(InputConfiguration, BindsEveryNameThePlayerReads) {
    auto bindings = engine::InputBindings::load(engine::InputSystem::configFile());
    const std::vector<std::string> axes = testing_support::playerAxisNames();
    // The controls also read the mouse-look hold.
    std::vector<std::string> buttons = testing_support::playerButtonNames();
    buttons.push_back("Mouse Look");
    for (const auto& name : axes) {
        auto it = bindings.axes.find(name);
        // An assert rather than an expect, because the iterator is dereferenced next and must not
        // be end().
        ASSERT_NE(it, bindings.axes.end()) << name;
        const auto& a = it->second;
        // One source is enough: a positive key, a pad axis or the mouse. An axis with only
        // negative keys would fail.
        EXPECT_TRUE(!a.positive.empty() || !a.padAxes.empty() || a.mouse != engine::AxisBinding::Mouse::None)
            << name << " is bound to nothing";
    }
    for (const auto& name : buttons) {
        auto it = bindings.buttons.find(name);
        ASSERT_NE(it, bindings.buttons.end()) << name;
        EXPECT_FALSE(it->second.empty()) << name;
    }
    // Compares the whole list, so an added, removed or reordered Fire key fails, whereas for
    // Reload only the first key is fixed.
    EXPECT_EQ(bindings.buttons["Fire"], (std::vector<std::string>{"mouse 0", "space"}));
    EXPECT_EQ(bindings.buttons["Reload"].front(), "r");
    EXPECT_NE(std::find(bindings.backKeys.begin(), bindings.backKeys.end(), "escape"),
              bindings.backKeys.end());
}

// A raw stick position with y up, and the length expected once the dead zone has been taken off.
struct Stick {
    float x;
    float y;
    float length;  // after the dead zone
};
std::ostream& operator<<(std::ostream& os, const Stick& c) {
    return os << "(" << c.x << ", " << c.y << ")";
}

class DeadZone : public InputControlTest, public ::testing::WithParamInterface<Stick> {};

// The dead zone works on the stick's length, not on each axis. A length up to 0.15 gives 0 and the
// rest is stretched to reach 1: 0.5 becomes (0.5 - 0.15) / (1 - 0.15) = 0.35 / 0.85, about 0.41.
// Both sticks get the same position and must give the same length.
TEST_P(DeadZone, RescalesTheStickRadially) {
    const Stick& c = GetParam();
    // Pads report y down; the bindings turn it up.
    input->setAxis("pad leftx", c.x)
        .setAxis("pad lefty", -c.y)
        .setAxis("pad rightx", c.x)
        .setAxis("pad righty", -c.y);
    frame();
    EXPECT_NEAR(glm::length(control->moveInput), c.length, 1e-4f);
    EXPECT_NEAR(glm::length(control->lookInput), c.length, 1e-4f);
    // A stick inside the dead zone has no direction, and dividing by its zero length would fail.
    if (c.length > 0) {
        EXPECT_NEAR(control->moveInput.x / c.length, c.x / std::hypot(c.x, c.y), 1e-4f)
            << "keeps its direction";
        EXPECT_NEAR(control->moveInput.y / c.length, c.y / std::hypot(c.x, c.y), 1e-4f);
    }
    EXPECT_NEAR(control->moveX, std::clamp(control->moveInput.x, -1.0f, 1.0f), 1e-6f);
}

// (0.1, 0.1) has length 0.14 and still counts as rest. (-0.3, 0.4) has length 0.5 and so must
// match the two straight half pushes, which scaling each axis by itself would not give.
INSTANTIATE_TEST_SUITE_P(Table, DeadZone,
                         ::testing::Values(Stick{0.1f, 0, 0}, Stick{0.1f, 0.1f, 0},
                                           Stick{0.5f, 0, 0.35f / 0.85f}, Stick{0, -0.5f, 0.35f / 0.85f},
                                           Stick{1, 0, 1}, Stick{0.6f, 0.8f, 1},
                                           Stick{-0.3f, 0.4f, 0.35f / 0.85f}));

struct MoveKeys {
    std::vector<std::string> keys;
    float x;
    float y;
};
// Lets the test runner print a failing case as its keys; the case without keys prints as nothing.
std::ostream& operator<<(std::ostream& os, const MoveKeys& c) {
    std::string joined;
    for (const auto& k : c.keys) joined += k + " ";
    return os << joined;
}

class MovementButtons : public InputControlTest, public ::testing::WithParamInterface<MoveKeys> {};

// A key reaches moveX by two routes, the button value and the move axis. The two could add up to
// 2, so the exact comparison with 1 holds only because the sum is clamped.
TEST_P(MovementButtons, GiveMinusOneZeroOrOne) {
    for (const auto& key : GetParam().keys) input->press(key);
    frame();
    EXPECT_EQ(control->moveXButton, GetParam().x);
    EXPECT_EQ(control->moveYButton, GetParam().y);
    EXPECT_EQ(control->moveX, GetParam().x) << "the keys also drive the move stick axis; the sum is clamped";
    EXPECT_EQ(control->moveY, GetParam().y);
}

// Opposite keys cancel to 0, and in the last combination w and s cancel while the left arrow alone
// still gives -1 on x, as the a key does.
INSTANTIATE_TEST_SUITE_P(Table, MovementButtons,
                         ::testing::Values(MoveKeys{{"a"}, -1, 0}, MoveKeys{{"d"}, 1, 0},
                                           MoveKeys{{"a", "d"}, 0, 0}, MoveKeys{{"w"}, 0, 1},
                                           MoveKeys{{"s"}, 0, -1}, MoveKeys{{"w", "s", "left"}, -1, 0},
                                           MoveKeys{{}, 0, 0}));

TEST_F(InputControlTest, TheLookStickAcceleratesWithTheSmoothedFrameTime) {
    // Two seconds of equal ticks let the smoothed frame time settle at 1/60, which the expected
    // values below rely on.
    frame(120);
    float dt = world.clock().smoothDeltaTime();
    ASSERT_NEAR(dt, 1.0f / 60, 1e-5f);
    // The input is multiplied by its own size, keeping its sign, and by the frame time relative to
    // 1/60. At 60 frames a second 0.5 therefore gives 0.25 and -1 stays -1.
    EXPECT_NEAR(control->AccelerateInput(0.5f), 0.5f * 0.5f * dt * 60, 1e-6f);
    EXPECT_NEAR(control->AccelerateInput(0.5f), 0.25f, 1e-3f);
    EXPECT_NEAR(control->AccelerateInput(-1.0f), -1.0f * dt * 60, 1e-6f);

    input->setAxis("pad rightx", 0.5f).moveMouseBy({30, 0});
    frame();
    float stick = 0.35f / 0.85f;
    // "Mouse X" reads pixels.
    EXPECT_NEAR(control->lookX, 30.0f + stick * stick * world.clock().smoothDeltaTime() * 60, 1e-4f);
}

TEST_F(InputControlTest, TheOnScreenFireButtonHoldsUntilItsUp) {
    frame();
    // A single call is enough: the flag it sets stays until ButtonUp, and each tick copies it into
    // fireHold.
    control->ButtonDown(tagged("FireButton"));
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_TRUE(control->fireHold) << "frame " << i;
    }
    control->ButtonUp(world.find("FireButton"));
    frame();
    EXPECT_FALSE(control->fireHold);
    EXPECT_FALSE(control->firePress) << "never set";
}

// The key is never released, yet fireHold is true for one tick only. This differs from the
// on-screen button and the trigger, which keep it true for as long as they are held.
TEST_F(InputControlTest, TheFireKeyFiresOnTheFrameItGoesDownOnly) {
    input->press("space");
    std::vector<bool> held;
    for (int i = 0; i < 4; ++i) {
        frame();
        held.push_back(control->fireHold);
    }
    EXPECT_EQ(held, (std::vector<bool>{true, false, false, false}));
}

struct Trigger {
    float value;
    bool fires;
};
std::ostream& operator<<(std::ostream& os, const Trigger& c) {
    return os << c.value;
}

class RightTrigger : public InputControlTest, public ::testing::WithParamInterface<Trigger> {};

// The limit is exclusive: 0.1 does not fire and 0.11 does. Reading after three ticks shows that
// the trigger keeps firing while held, unlike the fire key.
TEST_P(RightTrigger, FiresWhileAboveATenth) {
    input->setAxis("pad righttrigger", GetParam().value);
    frame(3);
    EXPECT_EQ(control->fireHold, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Table, RightTrigger,
                         ::testing::Values(Trigger{0, false}, Trigger{0.1f, false}, Trigger{0.11f, true},
                                           Trigger{1, true}));

// Holds both the on-screen button and the trigger so that restarting has to block each of them.
// Neither is let go, so fire returns on the first tick after restarting clears, without a new
// press.
TEST_F(InputControlTest, ARestartingPlayerNeverFires) {
    frame();
    control->ButtonDown(tagged("FireButton"));
    input->setAxis("pad righttrigger", 1);
    vitals->restarting = true;
    frame(2);
    EXPECT_FALSE(control->fireHold);
    vitals->restarting = false;
    frame();
    EXPECT_TRUE(control->fireHold);
}

// Pairs a tag with a pointer to the member it should set, so one test body covers the three
// buttons.
struct Tagged {
    const char* tag;
    bool InputControl::*flag;
};
std::ostream& operator<<(std::ostream& os, const Tagged& c) {
    return os << c.tag;
}

class HudButtons : public InputControlTest, public ::testing::WithParamInterface<Tagged> {};

TEST_P(HudButtons, SetTheirFlagFromDownToUpAndNoOther) {
    frame();
    engine::GameObject* button = tagged(GetParam().tag);
    control->ButtonDown(button);
    const bool* flags[] = {&control->fireHoldUI, &control->reloadHoldUI, &control->zooming_now};
    // Compares addresses: only the flag named by the case may be true, and the other two must be
    // false. No tick runs in between, because ButtonDown and ButtonUp write these flags directly.
    for (const bool* f : flags) EXPECT_EQ(*f, f == &(control->*GetParam().flag)) << GetParam().tag;
    control->ButtonUp(button);
    for (const bool* f : flags) EXPECT_FALSE(*f);
}

INSTANTIATE_TEST_SUITE_P(Table, HudButtons,
                         ::testing::Values(Tagged{"FireButton", &InputControl::fireHoldUI},
                                           Tagged{"ReloadButton", &InputControl::reloadHoldUI},
                                           Tagged{"ZoomButton", &InputControl::zooming_now}));

// An unknown tag and a null object must both be accepted and leave the three flags alone.
TEST_F(InputControlTest, OtherTagsAndNoObjectChangeNothing) {
    frame();
    control->ButtonDown(tagged("PauseButton"));
    control->ButtonDown(nullptr);
    control->ButtonUp(nullptr);
    EXPECT_FALSE(control->fireHoldUI || control->reloadHoldUI || control->zooming_now);
}

TEST_F(InputControlTest, TheReloadAndZoomButtonsHoldTheirFlags) {
    frame();
    control->ButtonDown(tagged("ReloadButton"));
    control->ButtonDown(tagged("ZoomButton"));
    frame(3);
    // The on-screen button keeps reloadPress true on every tick it is held, while a tap of the key
    // further down gives it for one tick only. Code that reads reloadPress has to cope with both.
    EXPECT_TRUE(control->reloadPress) << "true while held: the weapon starts one reload";
    EXPECT_TRUE(control->zoomHold);
    control->ButtonUp(world.find("ReloadButton"));
    control->ButtonUp(world.find("ZoomButton"));
    // The published values change on a tick, so one has to pass between ButtonUp and the check.
    frame();
    EXPECT_FALSE(control->reloadPress || control->zoomHold);
    input->tap("r");
    frame();
    EXPECT_TRUE(control->reloadPress);
    frame();
    EXPECT_FALSE(control->reloadPress);
}

// Covers the whole route from a finger to fireHold: the widget is hit, its call list finds the
// player by path and the method by name, and "." passes the button itself, whose tag picks the
// flag. Renaming the player, the component or either method would break this wiring.
TEST_F(InputControlTest, TheHudButtonsReachTheControllerThroughTheirPointerLists) {
    // How the level data wires a held button: pointer down and up call lists naming the button itself.
    const char* hud = R"({"objects": [
      {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Fire", "tag": "FireButton", "components": [
          {"type": "RectTransform", "sizeDelta": [120, 120], "anchoredPosition": [400, -150]},
          {"type": "Image"},
          {"type": "Button",
           "onPointerDown": [{"target": "/FPS Player", "component": "InputControl", "method": "ButtonDown",
                              "arg": {"object": "."}}],
           "onPointerUp": [{"target": "/FPS Player", "component": "InputControl", "method": "ButtonUp",
                            "arg": {"object": "."}}]}]}]}]})";
    engine::SceneLoader::load(world, nlohmann::json::parse(hud), "hud.json");
    frame();
    auto* rect = world.find("Fire")->getComponent<engine::RectTransform>();
    // Takes the centre from the widget's actual screen rectangle, so the test does not depend on
    // how the canvas places or scales it.
    engine::Vec2 at = rect->screenRect().center();
    input->touchDown(2, at);
    frame(4);
    EXPECT_TRUE(control->fireHold);
    // The finger moves off on one tick and lifts on the next, and frame(2) plays both. The release
    // must reach the button where the touch began, not whatever lies under the finger at the end.
    input->touchMove(2, at + engine::Vec2(300, 0)).nextFrame().touchUp(2, at + engine::Vec2(300, 0));
    frame(2);
    EXPECT_FALSE(control->fireHold) << "a finger sliding off still releases it";
}

// The surface fills the left half of the screen and the button is centred at three quarters of the
// width and half the height, which is (960, 360) on a 1280 by 720 screen. The click positions
// below pick the surface, the button or neither.
TEST_F(InputControlTest, ALeftClickShootsOnlyWhereNoWidgetTakesItAndADragOnTheLookSurfaceOnlyLooks) {
    const char* look = R"({"objects": [
      {"name": "Look", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Surface", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
          {"type": "VeshFPSTouchesHandler"}]},
        {"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0.75, 0.5], "anchorMax": [0.75, 0.5], "sizeDelta": [100, 100]},
          {"type": "Button"}]}]}]})";
    engine::SceneLoader::load(world, nlohmann::json::parse(look), "look.json");
    frame();
    struct Click {
        const char* what;
        engine::Vec2 at;
        bool looking;
        float dragBy;
        std::vector<bool> fireOnFrames;  // from the press to two frames past the release
    };
    // On the surface a press could still become a drag, so the shot waits for the release, the
    // third sample. Where no widget takes the click, or while the right button looks, the shot
    // comes with the press, the first sample.
    const Click clicks[] = {
        {"a click on the look surface shoots as it is let go",
         {300, 300},
         false,
         0,
         {false, false, true, false}},
        {"while the mouse looks the press itself shoots", {300, 300}, true, 0, {true, false, false, false}},
        {"a drag on the look surface only looks", {300, 300}, false, 40, {false, false, false, false}},
        {"a click on a button is the button's", {960, 360}, false, 0, {false, false, false, false}},
        {"a click on no widget at all is a plain Fire press",
         {1200, 100},
         false,
         0,
         {true, false, false, false}},
    };
    // Each click gives four samples: press, move, release and one tick after. The clicks share one
    // world, so both mouse buttons are released every time and the last tick leaves nothing held
    // for the next click.
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        if (c.looking) input->press("mouse 1");
        // The pointer gets a tick of its own to arrive, so the press that follows lands at the new
        // position.
        input->moveMouse(c.at);
        frame();
        input->press("mouse 0");
        std::vector<bool> fired;
        frame();
        fired.push_back(control->fireHold);
        input->moveMouse(c.at + engine::Vec2(c.dragBy, 0));
        frame();
        fired.push_back(control->fireHold);
        input->release("mouse 0").release("mouse 1");
        frame();
        fired.push_back(control->fireHold);
        frame();
        fired.push_back(control->fireHold);
        EXPECT_EQ(fired, c.fireOnFrames);
    }
}

struct PadFrame {
    float x;
    bool rightHold, leftHold, rightPress, leftPress;
};

TEST_F(InputControlTest, TheDirectionPadPressesOnItsFirstFrameOnly) {
    // A press is reported on the first tick of each push. Going straight from right to left counts
    // as a new press, and so does right again after a tick at rest.
    const PadFrame frames[] = {
        {1, true, false, true, false},  {1, true, false, false, false},  {1, true, false, false, false},
        {-1, false, true, false, true}, {-1, false, true, false, false}, {0, false, false, false, false},
        {1, true, false, true, false},  {0, false, false, false, false},
    };
    int n = 0;
    for (const PadFrame& f : frames) {
        // Releasing and pressing again between two ticks must still count as one continuous hold:
        // the second and third entries expect the hold without a new press.
        input->release("pad dpright").release("pad dpleft");
        if (f.x > 0) input->press("pad dpright");
        if (f.x < 0) input->press("pad dpleft");
        frame();
        EXPECT_EQ(control->xboxDpadRightHold, f.rightHold) << "frame " << n;
        EXPECT_EQ(control->xboxDpadLeftHold, f.leftHold) << "frame " << n;
        EXPECT_EQ(control->xboxDpadRightPress, f.rightPress) << "frame " << n;
        EXPECT_EQ(control->xboxDpadLeftPress, f.leftPress) << "frame " << n;
        ++n;
    }
    input->press("pad dpup");
    // The second tick of the push is the one checked, so the hold is true and the press is already
    // over.
    frame(2);
    EXPECT_TRUE(control->xboxDpadUpHold);
    EXPECT_FALSE(control->xboxDpadUpPress) << "pressed on the first frame only";
    EXPECT_FALSE(control->xboxDpadDownHold || control->xboxDpadDownPress);
}

}  // namespace
