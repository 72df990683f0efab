/*
 * Plays one level by mouse, touch or gamepad and checks that presses on buttons leave the gun, the
 * camera and the animals alone, while the kind's own fire control still works. One test body runs
 * once per Kind: it finds an active button, pressAsPlayer turns it into that kind's gesture, and
 * expectUntouched compares the state with the start. The shot counter is fed by a static event
 * between SetUp and TearDown and is not reset, so each check covers everything since the start.
 * The one real shot must come last, because those checks demand zero shots and a full clip.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using SingleSceneTemplate::Constants;
using namespace scenario;

enum class Kind { Mouse, Touch, Pad };

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    switch (info.param) {
        case Kind::Mouse:
            return "Mouse";
        case Kind::Touch:
            return "Touch";
        case Kind::Pad:
            return "Pad";
    }
    return "Unknown";
}

// Depth-first search that gives the first match. An inactive object cuts off its whole subtree,
// while an object with the right name but no usable Button does not end the search: its children
// are still tried.
engine::Button* activeButtonNamed(engine::Transform& t, const std::string& name) {
    if (!t.gameObject().activeInHierarchy()) return nullptr;
    if (t.gameObject().name() == name) {
        if (auto* b = t.gameObject().getComponent<engine::Button>(); b && b->isActiveAndEnabled()) return b;
    }
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Button* b = activeButtonNamed(*t.child(i), name)) return b;
    }
    return nullptr;
}

// The result feeds both the mouse and the touch position in pressAsPlayer. The button must carry a
// RectTransform, since the lookup is used straight away.
engine::Vec2 centre(const engine::Button& b) {
    return b.gameObject().getComponent<engine::RectTransform>()->screenRect().center();
}

// Level 1 by day, the objective screen up, counting the shots the gun fires.
class InputRouting : public DayLevelScenario, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        game::WeaponBehavior::onFireOneShot.add(this, &InputRouting::shot);
        game.frames(2);
    }
    // The event is static and outlives the fixture, so a handler left on it would point at a
    // destroyed object when the next kind's run fires a shot.
    void TearDown() override { game::WeaponBehavior::onFireOneShot.remove(this, &InputRouting::shot); }

    void shot() { ++shots; }

    engine::Quat view() { return engine::Camera::main(game.world())->transform().rotation(); }

    // Looks only at the level's `_animals`; empty entries and objects without an AnimalBehaviour
    // count as calm.
    bool anyAlerted() const {
        for (const auto& animal : level->_animals) {
            if (auto* b = animal ? animal->getComponent<game::AnimalBehaviour>() : nullptr; b && b->isAlerted)
                return true;
        }
        return false;
    }

    engine::Button* button(const std::string& name) {
        for (engine::GameObject* root : game.world().roots()) {
            if (engine::Button* b = activeButtonNamed(root->transform(), name)) return b;
        }
        return nullptr;
    }

    enum class Gesture { Wander, QuickClick };

    // A press on the button as a player of this kind makes it: the mouse and the finger go down on it,
    // wander 60 pixels about, come back and let go, or click so fast that the press and the release
    // fall in one frame; the pad walks its focus there and presses A.
    void pressAsPlayer(engine::Button& b, Gesture gesture = Gesture::Wander) {
        const engine::Vec2 at = centre(b);
        engine::ScriptedInput& in = game.input();
        const bool quick = gesture == Gesture::QuickClick;
        // Pixel offsets from the button's centre, not steps from one to the next. The last is
        // zero, so the release lands on the button again; a quick click skips them all and keeps
        // press and release in one frame.
        const engine::Vec2 wander[] = {{20, 5}, {45, -10}, {60, 0}, {30, 8}, {0, 0}};
        switch (GetParam()) {
            case Kind::Mouse:
                in.moveMouse(at).nextFrame().press("mouse 0");
                if (!quick) in.nextFrame();
                for (engine::Vec2 d : wander) {
                    if (!quick) in.moveMouse(at + d).nextFrame();
                }
                in.release("mouse 0");
                break;
            case Kind::Touch:
                in.touchDown(2, at);
                for (engine::Vec2 d : wander) {
                    if (!quick) in.nextFrame().touchMove(2, at + d);
                }
                if (!quick) in.nextFrame();
                in.touchUp(2, at);
                break;
            case Kind::Pad: {
                // The HUD's pause button takes no focus in play: Start is the pad's pause.
                const std::string key = b.gameObject().compareTag("PauseButton") ? "pad start" : "pad a";
                // Only the A button acts on whatever holds the focus, so the focus has to be moved
                // first; Start goes straight through.
                if (key == "pad a") {
                    ASSERT_TRUE(game.focusPad(b)) << b.gameObject().name() << " cannot take the pad's focus";
                }
                // The right stick is pushed for four frames while the key is still down. This is
                // the pad's counterpart of the wandering pointer: a turn of the view here would
                // show up in expectUntouched.
                in.press(key).nextFrame().setAxis("pad rightx", 0.8f).nextFrame(4).setAxis("pad rightx", 0);
                in.release(key);
                break;
            }
        }
        // The longest script above, the wandering mouse, has seven frame breaks before its
        // release, so twelve frames play it out and leave a few for the screens to respond.
        game.frames(12);
    }

    void expectUntouched(const char* after, engine::Quat viewBefore) {
        SCOPED_TRACE(after);
        EXPECT_EQ(shots, 0);
        EXPECT_EQ(gpm->_gamePlayUIManager->clipText->text, "5/5");
        const engine::Quat now = view();
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the views, so a tolerance of 1e-6 lets
        // through a turn of about 0.16 degrees.
        EXPECT_NEAR(std::abs(glm::dot(now, viewBefore)), 1.0f, 1e-6f) << "the view turned";
        EXPECT_FALSE(anyAlerted());
    }

    int shots = 0;
};

TEST_P(InputRouting, PressesOnScreensDialogsAndAdvertsNeverShootOrTurnAndTheOpenFieldStillFires) {
    const engine::Quat start = view();

    engine::Button* more = button("More Cash");
    ASSERT_NE(more, nullptr);
    pressAsPlayer(*more);
    engine::Button* close = button("Close");
    ASSERT_NE(close, nullptr) << "the coin dialog";
    pressAsPlayer(*close);
    expectUntouched("the coin dialog", start);

    engine::Button* startButton =
        app::ScriptedPresses::findActiveButton(game.world(), Constants::TAG_BTN_OBJECTIVE_START);
    ASSERT_NE(startButton, nullptr);
    pressAsPlayer(*startButton, Gesture::QuickClick);
    ASSERT_FALSE(game.isActive(kObjective)) << "START was pressed";
    ASSERT_TRUE(game.isActive(kHud));
    // Gives a shot or a turn that comes late, after the objective screen has gone, time to show
    // before the check.
    game.seconds(2.5);
    expectUntouched("START", start);

    // Every second pause brings an interstitial: the pause button, RESUME, the pause button, the advert's
    // CLOSE, RESUME.
    for (int pause = 1; pause <= 2; ++pause) {
        engine::Button* pauseButton = app::ScriptedPresses::findActiveButton(game.world(), "PauseButton");
        ASSERT_NE(pauseButton, nullptr);
        pressAsPlayer(*pauseButton);
        ASSERT_TRUE(game.isActive(kPause));
        if (pause == 2) {
            auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
            ASSERT_TRUE(overlay && overlay->interstitialShowing());
            // The advert can be closed only after its own delay, so the wait is taken from the
            // overlay itself, with a tenth of a second to spare.
            game.realSeconds(overlay->closableAfter + 0.1);
            pressAsPlayer(*overlay->interstitialClose.get(), Gesture::QuickClick);
            ASSERT_FALSE(overlay->interstitialShowing()) << "CLOSE was pressed";
        }
        engine::Button* resume =
            app::ScriptedPresses::findActiveButton(game.world(), Constants::TAG_BTN_PAUSE_RESUME);
        ASSERT_NE(resume, nullptr);
        pressAsPlayer(*resume);
        ASSERT_FALSE(game.isActive(kPause));
    }
    game.seconds(1.0);
    expectUntouched("pause, advert and resume", start);

    // The control each kind fires with, on the open level: a mouse click on the field, a tap on FIRE,
    // the right trigger.
    engine::ScriptedInput& in = game.input();
    switch (GetParam()) {
        case Kind::Mouse:
            // A drag on the field looks and does not shoot; the click does.
            in.moveMouse({400, 300}).nextFrame().press("mouse 0").nextFrame();
            // Six steps of 15 pixels carry the pointer from x 400 to 490 with the button held. The
            // click that follows happens where the drag ended, without moving.
            for (int step = 1; step <= 6; ++step) in.moveMouse({400.0f + 15.0f * step, 300}).nextFrame();
            in.release("mouse 0");
            game.frames(12);
            EXPECT_EQ(shots, 0);
            EXPECT_LT(std::abs(glm::dot(view(), start)), 1.0f - 1e-6f) << "the drag turned the view";
            in.press("mouse 0").nextFrame().release("mouse 0");
            break;
        case Kind::Touch: {
            engine::Button* fire = app::ScriptedPresses::findActiveButton(game.world(), "FireButton");
            ASSERT_NE(fire, nullptr);
            in.touchDown(2, centre(*fire)).nextFrame().touchUp(2, centre(*fire));
            break;
        }
        case Kind::Pad:
            // The trigger stays down for three frames, yet one shot is expected below, so holding
            // it must not count as several pulls.
            in.setAxis("pad righttrigger", 1.0f).nextFrame(3).setAxis("pad righttrigger", 0.0f);
            break;
    }
    game.frames(10);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(gpm->_gamePlayUIManager->clipText->text, "4/5");
}

INSTANTIATE_TEST_SUITE_P(EveryInputKind, InputRouting, ::testing::Values(Kind::Mouse, Kind::Touch, Kind::Pad),
                         kindName);

}  // namespace
