/*
 * Checks which scene is opened for a wanted name, given a lookup that tells which scenes exist,
 * and what is logged when the choice has to fall back.
 */
#include "game/front/menus/LoadingScene.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(LoadingSceneTest, OpensTheWantedSceneOrFallsBackOnTheGameplayScene) {
    struct Case {
        std::string wanted;
        std::set<std::string> shipped;
        std::string opened;
        const char* logLine;
    };
    // A wanted scene that exists is opened silently. A missing one, including a number given as a
    // name, gives way to the gameplay scene with a log line; if that is missing too, the result is
    // empty.
    const Case cases[] = {
        {"MenuScene", {"MenuScene", "GamePlayScene"}, "MenuScene", nullptr},
        {"GamePlayScene", {"GamePlayScene"}, "GamePlayScene", nullptr},
        {"MenuScene",
         {"GamePlayScene", "LoadingScene"},
         "GamePlayScene",
         "LoadingScene: no scene named 'MenuScene'; opening 'GamePlayScene' instead"},
        {"7", {"GamePlayScene"}, "GamePlayScene", "no scene named '7'"},
        {"MenuScene",
         {"LoadingScene"},
         "",
         "no scene named 'MenuScene' and no 'GamePlayScene' to fall back on"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps earlier messages out of the check for an empty log.
        engine::log::Capture log;
        auto exists = [&](const std::string& n) { return c.shipped.count(n) > 0; };
        EXPECT_EQ(game::LoadingScene::sceneToOpen(c.wanted, exists), c.opened) << c.wanted;
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine)) << log.text();
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
}

}  // namespace
