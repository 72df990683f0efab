/*
 * Loads the header prefab into a test world and checks that HeaderFooter keeps the coin, XP and
 * kill totals in the settings store and shows the first two on screen. Setting a total must save
 * it at once, which is checked by reopening the store and, in one case, by killing a child
 * process. Further cases cover the handover between scenes and the buttons that open panels.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/platform/Settings.h"
#include "engine/scene/SceneModule.h"
#include "engine/ui/Text.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/wallet/HeaderFooter.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <functional>
#include <ostream>

namespace menus_test {
namespace {

using game::HeaderFooter;
using SingleSceneTemplate::Constants;

class HeaderFooterTest : public MenuWorld {
protected:
    // Sets root as well as returning the component, and the text readers below search from root,
    // so call this before them. It gives null if the prefab could not be created.
    HeaderFooter* load() {
        root = instantiate("prefabs/HeaderFooter");
        return root ? root->getComponent<HeaderFooter>() : nullptr;
    }
    std::string coinsShown() { return component<engine::Text>(root, "Header/Coins/Value")->text; }
    std::string xpShown() { return component<engine::Text>(root, "Header/XP/Value")->text; }

    engine::GameObject* root = nullptr;
};

TEST_F(HeaderFooterTest, AnEmptyStoreShowsZeroAndKeepsAllThreeKeys) {
    HeaderFooter* header = load();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_EQ(xpShown(), "0");
    auto saved = store.reopen();
    // The default of -1 tells a stored 0 from a key that is absent.
    for (const std::string& key : {Constants::coins, Constants::xp, Constants::kills}) {
        EXPECT_TRUE(saved->hasKey(key)) << key;
        EXPECT_EQ(saved->getInt(key, -1), 0) << key;
    }
}

TEST_F(HeaderFooterTest, EnablingShowsTheStoredTotals) {
    engine::settings().setInt(Constants::coins, 2500);
    engine::settings().setInt(Constants::xp, 640);
    engine::settings().setInt(Constants::kills, 17);
    HeaderFooter* header = load();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(coinsShown(), "2500");
    EXPECT_EQ(xpShown(), "640");
    EXPECT_EQ(header->TotalKills(), 17);
}

// Describes one total through its setter and getter, so that the same test body can run for coins,
// XP and kills.
struct Total {
    const char* label;
    std::string key;
    std::function<void(HeaderFooter&, int)> write;
    std::function<int(HeaderFooter&)> read;
    const char* textPath;  // null: not shown
};
std::ostream& operator<<(std::ostream& os, const Total& c) {
    return os << c.label;
}

class EveryTotal : public HeaderFooterTest, public ::testing::WithParamInterface<Total> {};

TEST_P(EveryTotal, IsStoredAndShownOnEveryChange) {
    const Total& c = GetParam();
    HeaderFooter* header = load();
    ASSERT_NE(header, nullptr);
    std::string coinsBefore = coinsShown();
    std::string xpBefore = xpShown();
    // The values rise, fall and go below zero, and each must be stored and shown exactly as given,
    // without clamping.
    for (int value : {1234, 1200, -50}) {
        c.write(*header, value);
        EXPECT_EQ(c.read(*header), value);
        EXPECT_EQ(store.reopen()->getInt(c.key, 0), value) << "saved at once";
        if (c.textPath) {
            EXPECT_EQ(component<engine::Text>(root, c.textPath)->text, std::to_string(value));
        }
    }
    // For a total that is not shown, the other two texts must not have changed either.
    if (!c.textPath) {
        EXPECT_EQ(coinsShown(), coinsBefore);
        EXPECT_EQ(xpShown(), xpBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryTotal,
                         ::testing::Values(Total{"coins", Constants::coins, &HeaderFooter::setTotalCoins,
                                                 &HeaderFooter::TotalCoins, "Header/Coins/Value"},
                                           Total{"xp", Constants::xp, &HeaderFooter::setTotalXps,
                                                 &HeaderFooter::TotalXps, "Header/XP/Value"},
                                           Total{"kills", Constants::kills, &HeaderFooter::setTotalKills,
                                                 &HeaderFooter::TotalKills, nullptr}));

TEST(HeaderFooterCrash, ACoinChangeSurvivesAKillRightAfterIt) {
    testing_support::TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child gets its own store on the shared directory. SIGKILL can't be caught, so no
    // destructor or exit handler gets a chance to save, and the value must already be written when
    // setTotalCoins returns.
    if (child == 0) {
        engine::setSettings(engine::SettingsStore::open(dir.str()));
        {
            engine::World world;
            auto* header = world.createObject("Header")->addComponent<HeaderFooter>();
            header->setTotalCoins(header->TotalCoins() + 1234);
            raise(SIGKILL);
        }
        // Reached only if the signal did not end the child. It keeps the child from running the
        // rest of the test program, and the parent then fails on the signal check below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The new store starts at 0 coins, so 0 + 1234 is expected, while -1 would mean that nothing
    // was saved.
    EXPECT_EQ(engine::SettingsStore::open(dir.str())->getInt(Constants::coins, -1), 1234);
}

TEST_F(HeaderFooterTest, TheNextSceneHeaderTakesOverAndShowsTheSameTotals) {
    // Both scenes use the same header prefab, but the second renames it, so the test can tell
    // which header is the current Instance.
    store.dir.write("scenes/MenuScene.json", R"({"objects": [{"prefab": "prefabs/HeaderFooter"}]})");
    store.dir.write("scenes/GamePlayScene.json",
                    R"({"objects": [{"prefab": "prefabs/HeaderFooter", "name": "Gameplay Header"}]})");
    auto& scenes = engine::installScenes(world, [this](const std::string& name) {
        return std::optional<std::filesystem::path>(store.dir / ("scenes/" + name + ".json"));
    });
    ASSERT_TRUE(scenes.loadSceneImmediately(world, "MenuScene"));
    ASSERT_TRUE(HeaderFooter::Instance);
    HeaderFooter::Instance->setTotalCoins(HeaderFooter::Instance->TotalCoins() + 1000);

    ASSERT_TRUE(scenes.loadScene("GamePlayScene"));
    // The scene change asked for above must be complete after this one frame.
    frame();
    ASSERT_TRUE(HeaderFooter::Instance);
    // coinsShown() searches from root, which must now point at the new scene's header.
    root = &HeaderFooter::Instance->gameObject();
    EXPECT_EQ(root->name(), "Gameplay Header");
    EXPECT_EQ(coinsShown(), "1000");
}

struct Opener {
    const char* button;
    const char* panel;
};
std::ostream& operator<<(std::ostream& os, const Opener& c) {
    return os << c.button;
}

class HeaderButtons : public HeaderFooterTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(HeaderButtons, ClickAndOpenTheirPanelWhichItsCloseButtonHides) {
    // A SoundManager is put into the world first because the test also checks the click sound.
    instantiate("prefabs/SoundManager");
    ASSERT_NE(load(), nullptr);
    frame();
    engine::GameObject* panel = child(root, GetParam().panel);
    ASSERT_FALSE(panel->activeSelf()) << "panels start hidden";

    tap(child(root, GetParam().button));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"});

    tap(child(panel, "Panel/Close"));
    EXPECT_FALSE(panel->activeSelf());
    // One ButtonClick is expected after the second tap too, not two playing together.
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"});
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderButtons,
                         ::testing::Values(Opener{"Header/Settings Button", "Settings"},
                                           Opener{"Header/Coins/More Cash", "Coin Dialog"}));

}  // namespace
}  // namespace menus_test
