/*
 * Drives the rating prompt and the about page as single prefabs, without the menu scene around
 * them. show() creates the sound manager and the dialog, the tests tap its buttons, and the
 * results are read from the sounding voices, the saved settings and the list of opened addresses.
 * Expected addresses come from the same pages.json that the game ships, so editing that file does
 * not call for a change here.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/platform/AppIdentity.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/front/menus/AboutUS.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>

namespace menus_test {
namespace {

using game::AboutUS;
using SingleSceneTemplate::Constants;

class DialogsTest : public MenuWorld {
protected:
    engine::GameObject* show(const std::string& prefab) {
        // The sound manager comes before the dialog, so the click has a voice to play on by the
        // time a button is tapped.
        instantiate("prefabs/SoundManager");
        engine::GameObject* dialog = instantiate(prefab);
        if (dialog) dialog->setActive(true);
        frame();
        return dialog;
    }
    static nlohmann::json shippedPages() {
        std::ifstream in(engine::Resources::dataDir() + "/settings/pages.json");
        // A missing or malformed file makes parse() throw, which fails the test instead of
        // comparing against nothing.
        return nlohmann::json::parse(in);
    }
};

struct RateChoice {
    const char* button;
    bool stopsThePrompt;
    bool opensTheStore;
};
// GoogleTest prints a parameter through this operator, so a failing case is reported by its
// button's name.
std::ostream& operator<<(std::ostream& os, const RateChoice& c) {
    return os << c.button;
}

class RatingPrompt : public DialogsTest, public ::testing::WithParamInterface<RateChoice> {};

TEST_P(RatingPrompt, ClicksClosesAndRemembersTheChoice) {
    engine::GameObject* prompt = show("prefabs/dialogs/RateUs");
    ASSERT_NE(prompt, nullptr);
    tap(child(prompt, "Backdrop/Panel/" + std::string(GetParam().button)));

    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"});
    // Read through a reopened store, so the choice must have been written out and not merely held
    // in memory.
    EXPECT_EQ(store.reopen()->getInt(Constants::rateUs, 0), GetParam().stopsThePrompt ? 1 : 0);
    std::vector<std::string> expected;
    if (GetParam().opensTheStore) {
        std::string page = shippedPages()["storeDetails"];
        // The 4 is the length of "{id}". If the shipped page had no such mark, replace() would
        // throw on the position that find() returns.
        page.replace(page.find("{id}"), 4, engine::AppIdentity::identifier());
        expected.push_back(page);
    }
    EXPECT_EQ(opened(), expected);
}

// "Rate" and "Never" both end the prompting, but only "Rate" opens the store page. "Not Now"
// leaves the setting at 0, so the prompt may return.
INSTANTIATE_TEST_SUITE_P(Table, RatingPrompt,
                         ::testing::Values(RateChoice{"Rate", true, true},
                                           RateChoice{"Not Now", false, false},
                                           RateChoice{"Never", true, false}));

class AboutPage : public DialogsTest {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so the tests below can use page
    // and about without checking them.
    void SetUp() override {
        page = show("prefabs/dialogs/AboutUS");
        ASSERT_NE(page, nullptr);
        about = page->getComponent<AboutUS>();
        ASSERT_NE(about, nullptr);
    }
    engine::GameObject* page = nullptr;
    AboutUS* about = nullptr;
};

TEST_F(AboutPage, ItsButtonsOpenTheShippedPages) {
    const nlohmann::json pages = shippedPages()["about"];
    ASSERT_EQ(pages.size(), 5u);
    // The order must match the "about" list in pages.json, because button i is compared with entry
    // i.
    const char* buttons[] = {"Backdrop/Socials/Social 0", "Backdrop/Socials/Social 1",
                             "Backdrop/Socials/Social 2", "Backdrop/Socials/Social 3", "Backdrop/Privacy"};
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        tap(child(page, buttons[i]));
        // opened() keeps the earlier addresses, so the expected list grows by one with each tap.
        // That also catches a tap that opens two pages.
        expected.push_back(pages[i]);
        EXPECT_EQ(opened(), expected) << buttons[i];
        EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"});
    }
}

TEST_F(AboutPage, AnyOtherIndexClicksAndOpensNothing) {
    // The valid indices are 0 to 4, so 5 is the first one past the end.
    for (int index : {5, -1, 99}) {
        // Time passes before each call so that the click of the previous index can end and the
        // voice heard belongs to this one.
        frame(3);
        about->btnAction(index);
        frame();
        EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"}) << index;
    }
    EXPECT_TRUE(opened().empty());
}

// Of the five entries only the first and the fourth start with a web scheme, so two addresses are
// opened and the other three calls open nothing. The page was built in SetUp(), before the
// directory changes, so the addresses have to be read after that.
TEST_F(AboutPage, OnlyWebAddressesFromTheSettingsAreOpened) {
    testing_support::TempDir data;
    data.write("settings/pages.json", R"json({"about": [
        "https://social.example/maker",
        "javascript:alert(document.cookie)",
        "file:///etc/passwd",
        "http://video.example/maker?list=1",
        "x; rm -rf ~"]})json");
    // Restores the data directory even when the test ends early. It is declared after the
    // temporary directory and so destroyed before it, which means the setting does not outlast the
    // folder it points to.
    struct DataDirScope {
        std::string shipped = engine::Resources::dataDir();
        explicit DataDirScope(const std::filesystem::path& dir) { engine::Resources::setDataDir(dir); }
        ~DataDirScope() { engine::Resources::setDataDir(shipped); }
    } scope(data.path());
    for (int i = 0; i < 5; ++i) about->btnAction(i);
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://social.example/maker",
                                                  "http://video.example/maker?list=1"}));
}

TEST_F(AboutPage, NavigationButtonsRaiseTheirIndexForTheMenu) {
    struct Listener : engine::Component {
        std::vector<int> got;
        void onClick(int index) { got.push_back(index); }
    };
    auto* listener = world.createObject("Menu")->addComponent<Listener>();
    AboutUS::onAUbuttonclick.add(listener, &Listener::onClick);
    tap(child(page, "Backdrop/More Games"));
    tap(child(page, "Backdrop/Back"));
    // The event is static and outlives this test's world, so the listener has to be removed before
    // its object is gone.
    AboutUS::onAUbuttonclick.remove(listener, &Listener::onClick);
    EXPECT_EQ(listener->got, (std::vector<int>{0, 1}));
    EXPECT_EQ(child(page, "Backdrop/Back")->tag(), Constants::TAG_BTN_ABOUTUS_BACK);
}

}  // namespace
}  // namespace menus_test
