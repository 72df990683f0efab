/*
 * Checks that the HUD writes its texts, fills its health bar and passes button presses on as
 * events. The fixture wires a manager to plain text and image widgets in a small world, and the
 * tests call the manager's methods and read the widgets or a recording listener. The button events
 * are static and shared between tests, so a listener must be taken off again before its world goes
 * away.
 */
#include "game/level/gameplay/GamePlayUIManager.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The world owns the objects, so the raw pointers are valid as long as the fixture lives. A new
// fixture for each test means that no text carries over between tests.
struct Hud : ::testing::Test {
    engine::World world;
    game::GamePlayUIManager* hud = nullptr;
    engine::Text* clip = nullptr;
    engine::Text* kills = nullptr;
    engine::Text* zoom = nullptr;
    engine::Image* health = nullptr;

    Hud() {
        engine::GameObject* root = world.createObject("HUD");
        hud = root->addComponent<game::GamePlayUIManager>();
        clip = world.createObject("Clip", &root->transform())->addComponent<engine::Text>();
        kills = world.createObject("Kills", &root->transform())->addComponent<engine::Text>();
        zoom = world.createObject("Zoom", &root->transform())->addComponent<engine::Text>();
        health = world.createObject("Health", &root->transform())->addComponent<engine::Image>();
        hud->clipText = clip;
        hud->killCountText = kills;
        hud->zoomFactorText = zoom;
        hud->healthBarFiller = health;
    }
};

// The key has to match exactly: Ammo, Kills and ZoomFactor reach one field each, while ammo in
// lower case and Health, which has a bar and not a text, change nothing.
TEST_F(Hud, UpdateTextWritesOnlyTheFieldItNames) {
    struct Case {
        const char* key;
        const char* clip;
        const char* kills;
        const char* zoom;
    };
    const Case cases[] = {
        {"Ammo", "v", "", ""}, {"Kills", "", "v", ""}, {"ZoomFactor", "", "", "v"},
        {"ammo", "", "", ""},  {"Health", "", "", ""}, {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The fields are reset for each case, or the text written by an earlier match would still
        // be there and hide a wrong write.
        clip->text = kills->text = zoom->text = "";
        hud->UpdateText(c.key, "v");
        EXPECT_EQ(clip->text, c.clip) << c.key;
        EXPECT_EQ(kills->text, c.kills) << c.key;
        EXPECT_EQ(zoom->text, c.zoom) << c.key;
    }
}

TEST_F(Hud, BulletsShowLeftOverClipAndHealthFillsTheBar) {
    // The arguments come in the opposite order to the display: clip size first, then the bullets
    // left, so (5, 4) reads 4/5. An empty clip still shows its zero, as in 0/30.
    hud->updateRemainingBullets(5, 4);
    EXPECT_EQ(clip->text, "4/5");
    hud->updateRemainingBullets(30, 0);
    EXPECT_EQ(clip->text, "0/30");
    hud->UpdateHealthFiller(0.35f);
    EXPECT_FLOAT_EQ(health->fillAmount, 0.35f);
}

TEST_F(Hud, ButtonsBecomeEventsAndNothingHappensWithoutListeners) {
    engine::GameObject* fire = world.createObject("Fire");
    // This first round runs before a listener is added and has to pass quietly; the recorded list
    // further down shows nothing of it.
    hud->ButtonDown(fire);
    hud->ButtonUp(fire);
    hud->pauseButtonAction();

    // A component, so that the world owns it and the events can bind its member functions. Keeping
    // one list for all three handlers also records the order of the calls.
    struct Listener : engine::Component {
        std::vector<std::string> seen;
        void down(engine::GameObject* o) { seen.push_back("down " + o->name()); }
        void up(engine::GameObject* o) { seen.push_back("up " + o->name()); }
        void pause() { seen.push_back("pause"); }
    };
    auto* listener = world.createObject("Listener")->addComponent<Listener>();
    game::GamePlayUIManager::OnButtonDown.add(listener, &Listener::down);
    game::GamePlayUIManager::OnButtonUp.add(listener, &Listener::up);
    game::GamePlayUIManager::OnPauseBtnEvent.add(listener, &Listener::pause);
    hud->ButtonDown(fire);
    hud->ButtonUp(fire);
    hud->pauseButtonAction();
    // The events outlive this test, so an entry left behind would point to a listener that is
    // destroyed with the world.
    game::GamePlayUIManager::OnButtonDown.remove(listener, &Listener::down);
    game::GamePlayUIManager::OnButtonUp.remove(listener, &Listener::up);
    game::GamePlayUIManager::OnPauseBtnEvent.remove(listener, &Listener::pause);
    // This press comes after the removal, so the list must hold three entries and not a fourth.
    hud->ButtonDown(fire);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"down Fire", "up Fire", "pause"}));
}

}  // namespace
