/*
 * Drives the input system with scripted devices and checks what the static Input functions report,
 * frame by frame. Script calls describe device events and a world tick makes them visible, so the
 * checks come after a frame. Held keys and the mouse position last until something changes them,
 * while presses, releases, mouse motion and wheel turns show for a single frame. The bindings are
 * a JSON literal, and the last test reads Input in a world that has no input system.
 */
#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::Input;
using engine::Touch;
using engine::Vec2;

namespace {

// Bindings written here so that the frame logic is tested apart from the shipped data.
constexpr const char* kBindings = R"({
  "backKeys": ["escape", "ac back"],
  "buttons": {"Fire": ["mouse 0", "space"], "Reload": ["r"]},
  "axes": {
    "Move X": {"positive": ["d"], "negative": ["a"], "pad": "pad leftx", "deadZone": 0.1},
    "Move Y": {"positive": ["w"], "negative": ["s"], "pad": "pad lefty", "invert": true},
    "Look X": {"mouse": "x", "scale": 0.1},
    "Look Y": {"mouse": "y", "scale": 0.1},
    "Wheel": {"mouse": "wheel", "scale": 0.25}
  }
})";

// Gives each test its own world, with an input system that takes its events from a script. Both
// pointers are set in SetUp and refer to objects that come from world, so they must not be used
// beyond its life.
struct InputSystemTest : ::testing::Test {
    engine::World world;
    engine::InputSystem* input = nullptr;
    engine::ScriptedInput* script = nullptr;

    void SetUp() override {
        engine::LoadContext ctx("test", nullptr);
        input = &world.addSystem<engine::InputSystem>(
            engine::InputBindings::fromJson(nlohmann::json::parse(kBindings), ctx));
        script = &input->useScriptedInput();
    }
    // One step at 60 Hz; whatever was scripted since the previous step takes effect here.
    void frame() { world.tick(1.0f / 60); }

    // Steps `frames` frames and records what one reading gives on each.
    template <typename F>
    std::vector<bool> record(int frames, F read) {
        // Steps first and reads afterwards, so entry 0 belongs to the first frame that sees events
        // scripted before the call.
        std::vector<bool> out;
        for (int i = 0; i < frames; ++i) {
            frame();
            out.push_back(read());
        }
        return out;
    }
};

using Frames = std::vector<bool>;

}  // namespace

TEST_F(InputSystemTest, AKeyBoundToFireGivesPressedOnExactlyOneFrame) {
    // Each key goes through a full press and release. The button must be up again before the
    // second key starts, or that key would only join a button already held and give no press.
    for (const char* key : {"space", "mouse 0"}) {
        script->press(key);
        EXPECT_EQ(record(3, [] { return Input::getButtonDown("Fire"); }), (Frames{true, false, false}))
            << key;
        // Three frames after the press its one-frame signal is gone, but the button still reads as
        // held.
        EXPECT_TRUE(Input::getButton("Fire")) << key;
        script->release(key);
        EXPECT_EQ(record(3, [] { return Input::getButtonUp("Fire"); }), (Frames{true, false, false})) << key;
        EXPECT_FALSE(Input::getButton("Fire")) << key;
    }
}

TEST_F(InputSystemTest, ATapInsideOneFrameIsStillOnePressAndOneRelease) {
    // Both events fall in one frame. The key is up when the frame is read, so the button is not
    // held, yet press and release are both reported. Comparing only the state from frame to frame
    // would miss the tap.
    script->press("space").release("space");
    frame();
    EXPECT_TRUE(Input::getButtonDown("Fire"));
    EXPECT_TRUE(Input::getButtonUp("Fire"));
    EXPECT_FALSE(Input::getButton("Fire"));
    frame();
    EXPECT_FALSE(Input::getButtonDown("Fire"));
    EXPECT_FALSE(Input::getButtonUp("Fire"));
}

TEST_F(InputSystemTest, ASecondKeyOrAKeyRepeatOfAHeldButtonIsNoNewPress) {
    script->press("space");
    frame();
    // Fire is already down through space. mouse 0 is another of its keys and the second press of
    // space acts as a key repeat, so neither counts as a new press.
    script->press("mouse 0").press("space");
    EXPECT_EQ(record(2, [] { return Input::getButtonDown("Fire"); }), (Frames{false, false}));
    // mouse 0 still holds Fire, so the button's release is reported only when the last of its keys
    // goes up.
    script->release("space");
    frame();
    EXPECT_TRUE(Input::getButton("Fire"));
    EXPECT_FALSE(Input::getButtonUp("Fire"));
    script->release("mouse 0");
    frame();
    EXPECT_TRUE(Input::getButtonUp("Fire"));
}

TEST_F(InputSystemTest, UnboundAndUnknownNamesReadIdle) {
    // With keys, stick, mouse and wheel all active, a name that reads idle does so for want of a
    // binding and not for want of input.
    script->press("space").press("r").setAxis("pad leftx", 1).moveMouseBy({50, 50}).wheel(3);
    frame();
    // Button names match by exact case, unlike key names, so fire is not Fire. Mouse X is not
    // among the axes bound here.
    for (const char* name : {"Jump", "", "fire", "Mouse X"}) {
        EXPECT_EQ(Input::getAxis(name), 0.0f) << name;
        EXPECT_FALSE(Input::getButton(name)) << name;
        EXPECT_FALSE(Input::getButtonDown(name)) << name;
        EXPECT_FALSE(Input::getButtonUp(name)) << name;
    }
    EXPECT_FALSE(Input::getKey("no such key"));
    // Shows that the scripted keys did arrive, which gives the idle readings above their meaning.
    EXPECT_TRUE(Input::getButton("Reload"));
}

TEST_F(InputSystemTest, AxesFromKeysAndPadSticks) {
    struct Case {
        std::vector<std::string> keys;
        float padX, padY;
        float moveX, moveY;
    };
    // Move X has a dead zone of 0.1: 0.05 reads 0, while 0.5 stays 0.5 and is not rescaled. Key
    // and stick values are added, then limited, so d with 0.5 gives 1.5 and reads 1. In the last
    // row s gives -1 and the inverted stick +1, which cancel to 0.
    const Case cases[] = {
        {{"d"}, 0, 0, 1, 0},           {{"a"}, 0, 0, -1, 0}, {{"a", "d"}, 0, 0, 0, 0},
        {{"w"}, 0, 0, 0, 1},           {{}, 0.05f, 0, 0, 0},  // inside the dead zone
        {{}, 0.5f, 0.5f, 0.5f, -0.5f},                        // pad y reads down, the named axis up
        {{"d"}, 0.5f, 0, 1, 0},                               // keys and stick together stay within -1..1
        {{"s"}, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        for (const auto& k : c.keys) script->press(k);
        // Both sticks are set for every row, zero included, so no row depends on what the one
        // before it left.
        script->setAxis("pad leftx", c.padX).setAxis("pad lefty", c.padY);
        frame();
        EXPECT_FLOAT_EQ(Input::getAxis("Move X"), c.moveX)
            << ::testing::PrintToString(c.keys) << " " << c.padX;
        EXPECT_FLOAT_EQ(Input::getAxis("Move Y"), c.moveY)
            << ::testing::PrintToString(c.keys) << " " << c.padY;
        // The keys go up and a frame passes, so the next row starts with none held.
        for (const auto& k : c.keys) script->release(k);
        frame();
    }
}

TEST_F(InputSystemTest, MouseMotionAndWheelAxesLastOneFrame) {
    // Events within a frame add up before scaling: x is (30 + 10) * 0.1 = 4, y is -10 * 0.1 = -1,
    // and two wheel steps give 2 * 0.25 = 0.5.
    script->moveMouseBy({30, -10}).moveMouseBy({10, 0}).wheel(1).wheel(1);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxis("Look X"), 4.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Look Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Wheel"), 0.5f);
    EXPECT_EQ(Input::mousePosition(), Vec2(40, -10));
    frame();
    // Without new motion the axes fall back to 0, while the mouse position keeps its value.
    EXPECT_EQ(Input::getAxis("Look X"), 0.0f);
    EXPECT_EQ(Input::getAxis("Wheel"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), Vec2(40, -10));
}

TEST_F(InputSystemTest, BackKeyHeldAndPressed) {
    for (const char* key : {"escape", "ac back"}) {
        script->press(key);
        frame();
        EXPECT_TRUE(Input::backPressed()) << key;
        EXPECT_TRUE(Input::backHeld()) << key;
        // With the key still down, a second frame tells the one-frame press from the lasting hold.
        frame();
        EXPECT_FALSE(Input::backPressed()) << key;
        EXPECT_TRUE(Input::backHeld()) << key;
        script->release(key);
        frame();
        EXPECT_FALSE(Input::backHeld()) << key;
    }
}

TEST_F(InputSystemTest, KeyNamesMatchWithoutRegardToCase) {
    // Space in the script, SPACE in the query and space in the bindings all mean one key.
    script->press("Space");
    frame();
    EXPECT_TRUE(Input::getKeyDown("space"));
    EXPECT_TRUE(Input::getKey("SPACE"));
    EXPECT_TRUE(Input::getButtonDown("Fire"));
}

TEST_F(InputSystemTest, TouchesGoThroughTheirPhases) {
    script->touchDown(3, {100, 50});
    frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].finger, 3);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
    frame();
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Stationary);
    // Two moves in one frame merge into one change measured from the previous frame's position:
    // (120, 45) - (100, 50) = (20, -5).
    script->touchMove(3, {110, 40}).touchMove(3, {120, 45});
    frame();
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Moved);
    EXPECT_EQ(Input::touches()[0].delta, Vec2(20, -5));
    EXPECT_EQ(Input::touches()[0].position, Vec2(120, 45));
    // A lifted finger stays in the list for one more frame as Ended, so readers can see it go, and
    // is removed on the next.
    script->touchUp(3, {120, 45});
    frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
    frame();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputSystemTest, TheLeftMouseButtonIsPointerZeroWhileNoFingerIsDown) {
    using Phase = engine::PointerInput::Phase;
    // The move before the press makes no pointer event, since no button is down yet. The press
    // then gives Down at (10, 20), and the later move gives Move, in the order scripted.
    script->moveMouse({10, 20}).press("mouse 0").moveMouse({15, 20});
    frame();
    const auto& ev = input->devices().pointerEvents();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].pointerId, 0);
    EXPECT_EQ(ev[0].phase, Phase::Down);
    EXPECT_EQ(ev[0].position, Vec2(10, 20));
    EXPECT_EQ(ev[1].phase, Phase::Move);
    script->release("mouse 0");
    frame();
    ASSERT_EQ(input->devices().pointerEvents().size(), 1u);
    EXPECT_EQ(input->devices().pointerEvents()[0].phase, Phase::Up);

    // A real finger owns the screen: the mouse makes no pointer while it is down.
    script->touchDown(0, {300, 300}).press("mouse 0");
    frame();
    ASSERT_EQ(input->devices().pointerEvents().size(), 1u);
    EXPECT_EQ(input->devices().pointerEvents()[0].position, Vec2(300, 300));
    // Only the pointer event is held back; the mouse button still counts as a pressed key.
    EXPECT_TRUE(Input::getKey("mouse 0"));
}

// The Input functions are static and can be called without an input system; they must then give
// zero, false or an empty list.
TEST(InputWithoutSystem, EverythingReadsIdle) {
    engine::World world;
    world.tick(1.0f / 60);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(Input::getButtonDown("Fire"));
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::touches().empty());
}
