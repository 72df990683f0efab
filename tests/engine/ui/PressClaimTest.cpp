/*
 * Drives scripted mouse and keyboard input through a small UI and checks which presses the named
 * game buttons get to see. When the UI claims a press, Input reports neither its down, its hold
 * nor its release under the bound name. Input calls queue up on the fixture's scripted source and
 * take effect as frames are ticked, so a test queues first, calls frame(), and then reads Input.
 */
#include "UiFixture.h"

#include "engine/core/LoadContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using engine::Input;
using engine::Vec2;

namespace {

// A look area at the left half, a button and a blocking panel at the right; nothing at the top right.
struct PressClaimTest : ui_test::UiFixture {
    const Vec2 onLook{200, 360};
    const Vec2 onButton{900, 200};
    const Vec2 onPanel{900, 500};
    const Vec2 onNothing{1200, 700};

    PressClaimTest() {
        engine::LoadContext ctx("test", nullptr);
        // Fire has two keys so that one can be claimed while the other keeps working.
        engine::InputSystem::of(world)->setBindings(engine::InputBindings::fromJson(
            nlohmann::json::parse(R"({"buttons": {"Fire": ["mouse 0", "space"], "Zoom": ["mouse 1"]}})"),
            ctx));
        // The look area spans x 0 to 640 at full height, the button 800 to 1000 by 150 to 250 and
        // the panel 800 to 1000 by 450 to 550, so {1200, 700} is clear of them.
        auto* look = widget("Look", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // Invisible, yet the left press on the look area is still expected to be claimed, so
        // transparency must not exempt a widget.
        add<engine::Image>(look)->color.a = 0;
        add<engine::DragArea>(look);
        engine::RectTransform* button =
            widget("Button", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}, onButton});
        add<engine::Image>(button);
        add<engine::Button>(button);
        add<engine::Image>(widget("Panel", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}, onPanel}));
    }

    // Presses `key` at `at`, holds it two frames and lets go; what the named button read on each frame.
    std::vector<std::string> pressAt(const std::string& key, Vec2 at, const std::string& button,
                                     bool oneFrame) {
        // The move gets a frame of its own, so the pointer already rests at `at` when the press
        // arrives.
        input->moveMouse(at);
        frame();
        input->press(key);
        // With the wait, the button is down on frame one, held on frames one and two, and up on
        // frame three. Without it, press and release share a frame.
        if (!oneFrame) input->nextFrame(2);
        input->release(key);
        std::vector<std::string> seen;
        // The fourth frame is idle: it would expose a stray event, and it leaves the key up before
        // the next call.
        for (int i = 0; i < 4; ++i) {
            frame();
            if (Input::getButtonDown(button)) seen.push_back("down");
            if (Input::getButton(button)) seen.push_back("held");
            if (Input::getButtonUp(button)) seen.push_back("up");
        }
        return seen;
    }
};

using Seen = std::vector<std::string>;

TEST_F(PressClaimTest, AMousePressOnAWidgetIsTheUisFromPressToRelease) {
    struct Case {
        const char* what;
        std::string key;
        Vec2 at;
        std::string button;
        bool oneFrame;
        Seen expected;
    };
    // The first "down" and "held" come from the same frame. A tap has already ended when its frame
    // is read, so it never shows as held.
    const Seen whole{"down", "held", "held", "up"};
    const Seen tap{"down", "up"};
    const Case cases[] = {
        {"left on the button", "mouse 0", onButton, "Fire", false, {}},
        {"left click within one frame on the button", "mouse 0", onButton, "Fire", true, {}},
        {"left on a panel that only blocks", "mouse 0", onPanel, "Fire", false, {}},
        {"left on the look area", "mouse 0", onLook, "Fire", false, {}},
        {"left on nothing", "mouse 0", onNothing, "Fire", false, whole},
        {"left click within one frame on nothing", "mouse 0", onNothing, "Fire", true, tap},
        {"right on the button", "mouse 1", onButton, "Zoom", false, {}},
        {"right on the look area passes through", "mouse 1", onLook, "Zoom", false, whole},
        {"right on nothing", "mouse 1", onNothing, "Zoom", false, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pressAt(c.key, c.at, c.button, c.oneFrame), c.expected);
    }
}

TEST_F(PressClaimTest, AClaimEndsWithItsReleaseAndLeavesOtherKeysOfTheButtonAlone) {
    EXPECT_EQ(pressAt("mouse 0", onButton, "Fire", false), Seen{});
    EXPECT_EQ(pressAt("mouse 0", onNothing, "Fire", false), (Seen{"down", "held", "held", "up"}));

    // Space still fires while the claimed left button is held on the button.
    input->moveMouse(onButton).press("mouse 0").nextFrame().press("space").nextFrame().release("space");
    // Mouse press on this frame, space down on the next, space up on the third.
    frame();
    EXPECT_FALSE(Input::getButton("Fire"));
    frame();
    EXPECT_TRUE(Input::getButtonDown("Fire"));
    frame();
    // Fire reads as released although mouse 0 is still down, because a claimed key does not count
    // towards holding it.
    EXPECT_TRUE(Input::getButtonUp("Fire"));
    input->release("mouse 0");
    frame();
    EXPECT_FALSE(Input::getButtonUp("Fire")) << "the claimed release";
}

TEST_F(PressClaimTest, AClaimedKeyIsIdleForNamedButtonsButNotAsARawKey) {
    input->press("space");
    frame();
    // Claimed after the tick that delivered the press, so the queries below require the claim to
    // work within the same frame.
    engine::InputSystem::of(world)->claimKey("space");
    EXPECT_FALSE(Input::getButtonDown("Fire"));
    EXPECT_FALSE(Input::getButton("Fire"));
    EXPECT_TRUE(Input::getKeyDown("space"));
    input->release("space");
    frame();
    EXPECT_FALSE(Input::getButtonUp("Fire"));
    input->press("space");
    frame();
    EXPECT_TRUE(Input::getButtonDown("Fire")) << "the next press is the game's again";
}

}  // namespace
