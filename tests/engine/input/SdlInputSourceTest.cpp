/*
 * Checks how raw SDL events become engine input events: key names, pixel coordinates, finger ids
 * and pad values. A test passes events to handle(), which leaves the translated results waiting in
 * the source, and then collects them with take(). Collecting empties the queue, so a second take()
 * sees just what happened since the first. The source also remembers held keys and finger slots
 * between events, so the order of the calls within a test is part of what is tested.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using Kind = InputEvent::Kind;

// SDL events built by hand: the translation needs no window or display.
class SdlInput : public ::testing::Test {
protected:
    // A surface of 1600 by 900 pixels at scale 2 means a window of 800 by 450 points. The expected
    // mouse positions below depend on both numbers, the touch positions on the pixel size alone.
    void SetUp() override { source.setSurface(1600, 900, 2.0f); }

    std::vector<InputEvent> take() {
        std::vector<InputEvent> out;
        source.poll(out);
        return out;
    }
    void key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        source.handle(e);
    }
    // x and y are fractions of the window from 0 to 1, measured from the top left as SDL reports
    // touches, not pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        source.handle(e);
    }

    SdlInputSource source;
};

TEST_F(SdlInput, KeysArriveByTheirLowerCaseNamesAndRepeatsAreDropped) {
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_SPACE, "space"}, {SDLK_r, "r"}, {SDLK_ESCAPE, "escape"},  {SDLK_LSHIFT, "left shift"},
        {SDLK_F1, "f1"},       {SDLK_1, "1"}, {SDLK_AC_BACK, "ac back"}};
    for (auto [sym, name] : keys) {
        key(sym, true);
        // The repeat arrives while the key is still down. It must add nothing, which is why two
        // events are expected from three calls.
        key(sym, true, true);
        key(sym, false);
        auto events = take();
        ASSERT_EQ(events.size(), 2u) << name;
        EXPECT_EQ(events[0].kind, Kind::KeyDown);
        EXPECT_EQ(events[0].name, name);
        EXPECT_EQ(events[1].kind, Kind::KeyUp);
    }
}

TEST_F(SdlInput, MouseIsInPixelsWithYUpAndButtonsAreNamed) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 50;
    move.motion.xrel = 3;
    move.motion.yrel = -4;  // SDL: up the screen is negative
    source.handle(move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 100;
    press.button.y = 50;
    source.handle(press);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    source.handle(wheel);
    auto events = take();
    // Three SDL events give four engine events. The extra one, at index 1, is counted but not
    // inspected; the button's key-down follows it at index 2.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::MouseMove);
    EXPECT_EQ(events[0].position, Vec2(200, 800));  // window points doubled, y from the bottom
    // Motion is doubled and flipped like the position: 3 becomes 6, and -4 becomes +8.
    EXPECT_EQ(events[0].delta, Vec2(6, 8));
    EXPECT_EQ(events[2].kind, Kind::KeyDown);
    // The engine's button numbers are not SDL's: SDL_BUTTON_RIGHT is 3 in SDL but "mouse 1" here.
    EXPECT_EQ(events[2].name, "mouse 1");
    EXPECT_EQ(events[3].kind, Kind::Wheel);
    // A flipped wheel reports the opposite sign, so the 2 is negated back.
    EXPECT_EQ(events[3].value, -2);
}

TEST_F(SdlInput, FingersGetSmallIdsAndTouchCopiesOfTheMouseAreIgnored) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f);
    // Finger 42 holds id 1 until the end of the test, so the later finger 7 can get 0 only because
    // 9001 was lifted.
    finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 9001, 0.3f, 0.75f);
    finger(SDL_FINGERUP, 9001, 0.3f, 0.75f);
    finger(SDL_FINGERDOWN, 7, 0.9f, 0.1f);  // takes the freed id 0
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it synthesises from touches with this id. Translating them as well
    // would report one tap twice, and the count of five below would grow.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    source.handle(copy);
    auto events = take();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
    EXPECT_EQ(events[0].finger, 0);
    // x is 0.25 * 1600 = 400; y counts from the bottom, (1 - 0.75) * 900 = 225.
    EXPECT_EQ(events[0].position, Vec2(400, 225));
    EXPECT_EQ(events[1].finger, 1);
    EXPECT_EQ(events[2].kind, Kind::TouchMove);
    EXPECT_EQ(events[2].finger, 0);
    EXPECT_EQ(events[3].kind, Kind::TouchUp);
    EXPECT_EQ(events[4].finger, 0);
}

TEST_F(SdlInput, ReleaseAllLetsGoOfEverythingHeld) {
    key(SDLK_w, true);
    key(SDLK_LSHIFT, true);
    key(SDLK_LSHIFT, false);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // Discards the events of the presses themselves, leaving just what releaseAll() produces for
    // the checks.
    take();
    source.releaseAll();
    auto events = take();
    // Left shift was already let go, so it gets no second key-up; only "w" and the finger remain
    // held.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::KeyUp);
    EXPECT_EQ(events[0].name, "w");
    EXPECT_EQ(events[1].kind, Kind::TouchUp);
    // The first call also cleared the held state, so repeating it produces no further releases.
    source.releaseAll();
    EXPECT_TRUE(take().empty());
}

TEST_F(SdlInput, PadButtonsAndAxesUseTheControllerNames) {
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    source.handle(b);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The axis range is lopsided, -32768 to 32767. The lowest value must come out as exactly -1,
    // whereas a plain division by 32767 would go slightly past it.
    stick.caxis.value = -32768;
    source.handle(stick);
    SDL_Event trigger{};
    trigger.type = SDL_CONTROLLERAXISMOTION;
    trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    trigger.caxis.value = 16384;
    source.handle(trigger);
    auto events = take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "pad a");
    EXPECT_EQ(events[1].name, "pad leftx");
    EXPECT_EQ(events[1].value, -1.0f);
    EXPECT_EQ(events[2].name, "pad righttrigger");
    EXPECT_NEAR(events[2].value, 0.5f, 1e-3f);
}

}  // namespace
