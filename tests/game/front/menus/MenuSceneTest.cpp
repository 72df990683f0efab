/*
 * Runs the whole menu scene and follows the player through its popups, mode dialog, store, about
 * page and quit question. The settings are stored first, because the scene decides on its popups
 * as it opens. Adverts are closed along the way, since popups wait behind them. The outcome is
 * read from visible objects, stored values, the session's screen number and the record of advert
 * requests. Screen 0 is the main menu, 1 the level selection and 2 the store.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/NativeDialogs.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"

using SingleSceneTemplate::Constants;

namespace {

constexpr const char* kMainMenu = "Menu Canvas/Main Menu";
constexpr const char* kModeDialog = "Menu Canvas/Main Menu/Mode Dialog";
constexpr const char* kWelcome = "Popups/Welcome Bonus";

struct MenuSceneTest : scene_world::SceneWorld {
    // No welcome popup and no daily bonus due.
    void quietStart() {
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
    }
    // Nor a rating prompt, so each test sees only what it sets up.
    void returningPlayer() {
        quietStart();
        storeInt(Constants::rateUs, 1);
    }
    void openMenu() {
        load("MenuScene");
        closeAdvert();
    }
    // Checks the manager and its voice first, so a scene without sound gives a plain false.
    bool musicPlaying() {
        auto* sound = game::SoundManager::Instance.get();
        return sound && sound->mainMenu && sound->mainMenu->isPlaying();
    }
};

// The popups form a queue: advert, then welcome bonus, then daily bonus. Each gets a frame to
// appear after the one before it has closed.
TEST_F(MenuSceneTest, FirstStartPaysTheWelcomeBonusOnceWhenCollected) {
    load("MenuScene");
    EXPECT_TRUE(shown(kMainMenu));
    EXPECT_TRUE(musicPlaying());
    // Not yet paid, so not yet marked: leaving with the popup open brings it back next time.
    EXPECT_EQ(storedInt(Constants::WELCOME_BONUS), 0);
    EXPECT_EQ(storedInt(Constants::coins), 0);

    // The popup waits behind the menu's advert, the first daily bonus behind the popup.
    EXPECT_FALSE(shown(kWelcome));
    ASSERT_TRUE(closeAdvert());
    frames(1);
    ASSERT_TRUE(shown(kWelcome));
    EXPECT_FALSE(shown("Popups/Daily Bonus/Daily Bonus Popup"));
    ASSERT_TRUE(press("TAG_BTN_WELCOME_COLLECT"));
    EXPECT_FALSE(shown(kWelcome));
    frames(1);
    ASSERT_TRUE(shown("Popups/Daily Bonus/Daily Bonus Popup"));
    ASSERT_TRUE(press("TAG_BTN_DAILY_BONUS_CLOSE"));
    EXPECT_EQ(storedInt(Constants::coins), 1000);
    EXPECT_EQ(storedInt(Constants::WELCOME_BONUS), 1);
    // The header has to follow the payment at once, without the scene being loaded again.
    EXPECT_EQ(text("HeaderFooter/Header/Coins/Value"), "1000");

    // The second start runs on the saved settings, so the mark must have been stored at collection
    // for the popup to stay away.
    restart();
    load("MenuScene");
    EXPECT_FALSE(shown(kWelcome));
    EXPECT_EQ(storedInt(Constants::coins), 1000);
}

// The limits are 4 for Snow and 9 for Night. Each is tested from both sides, with 3 and 4, then 8
// and 9, so a limit that is off by one fails.
TEST_F(MenuSceneTest, DayProgressOpensTheSnowAndNightCards) {
    struct Case {
        int levelsUnlocked;
        bool snowOpen;
        bool nightOpen;
    };
    for (const Case& c :
         {Case{3, false, false}, Case{4, true, false}, Case{8, true, false}, Case{9, true, true}}) {
        SCOPED_TRACE(c.levelsUnlocked);
        // restart() comes first, so each case opens a new menu with its own counter.
        restart();
        returningPlayer();
        storeInt(Constants::levelsUnlocked, c.levelsUnlocked);
        openMenu();
        ASSERT_TRUE(press("TAG_BTN_MMPLAY"));
        ASSERT_TRUE(shown(kModeDialog));
        // Opening the mode dialog asks for an advert of its own, which is closed before the cards
        // are looked at.
        closeAdvert();
        EXPECT_EQ(!shown("Menu Canvas/Main Menu/Mode Dialog/Panel/Snow Card/Lock"), c.snowOpen);
        EXPECT_EQ(!shown("Menu Canvas/Main Menu/Mode Dialog/Panel/Night Card/Lock"), c.nightOpen);
        // Lock picture and button state are checked separately, because a card could show one
        // without the other.
        EXPECT_EQ(tagged("TAG_BTN_MODE_SNOW")->getComponent<engine::Button>()->interactable, c.snowOpen);
        EXPECT_EQ(tagged("TAG_BTN_MODE_NIGHT")->getComponent<engine::Button>()->interactable, c.nightOpen);
    }
}

TEST_F(MenuSceneTest, ModeCardsLeadToTheStoreAndContinueToTheLevels) {
    returningPlayer();
    // Night opens at 9, so this is the lowest counter with which its card can be pressed.
    storeInt(Constants::levelsUnlocked, 9);
    storeInt(Constants::MOD_SELECTED, 0);
    openMenu();
    ASSERT_TRUE(press("TAG_BTN_MMPLAY"));
    closeAdvert();
    ASSERT_TRUE(press("TAG_BTN_MODE_NIGHT"));
    EXPECT_EQ(storedInt(Constants::MOD_SELECTED), 2);
    EXPECT_FALSE(shown(kModeDialog));
    EXPECT_EQ(game::SessionManager::screenNo(), 2);
    EXPECT_TRUE(shown("Menu Canvas/Store"));
    EXPECT_FALSE(shown(kMainMenu));
    EXPECT_TRUE(shown("Menu Canvas/Screen Headers/Store Header"));
    EXPECT_FALSE(shown("Menu Canvas/Screen Headers/Main Header"));
    // The last event is still the one from the play button, so choosing a mode and reaching the
    // store add none after it.
    EXPECT_EQ(analyticsEvents().back(), "Play_Button_Clicked");

    closeAdvert();
    ASSERT_TRUE(press("TAG_BTN_STCONTINUE"));
    EXPECT_EQ(game::SessionManager::screenNo(), 1);
    EXPECT_TRUE(shown("Menu Canvas/Level Selection"));
    EXPECT_FALSE(shown("Menu Canvas/Store"));
}

// No level progress is stored, so Snow is locked. Pressing it keeps mode 0 and still leads on to
// the store.
TEST_F(MenuSceneTest, LockedCardsGoOnWithTheStoredMode) {
    returningPlayer();
    storeInt(Constants::MOD_SELECTED, 0);
    openMenu();
    ASSERT_TRUE(press("TAG_BTN_MMPLAY"));
    closeAdvert();
    ASSERT_TRUE(press("TAG_BTN_MODE_SNOW_LOCKED"));
    EXPECT_EQ(storedInt(Constants::MOD_SELECTED), 0);
    EXPECT_EQ(game::SessionManager::screenNo(), 2);
}

TEST_F(MenuSceneTest, EveryScreenButTheAboutPageAsksForAnInterstitial) {
    returningPlayer();
    storeInt(Constants::levelsUnlocked, 9);
    // Uses load() instead of openMenu(), so that the scene's first request is counted before its
    // advert is closed.
    load("MenuScene");
    EXPECT_EQ(interstitialRequests().size(), 1u) << "the main menu shown when the scene opens";
    closeAdvert();
    ASSERT_TRUE(press("TAG_BTN_MMABOUTUS"));
    EXPECT_TRUE(shown("AboutUS"));
    EXPECT_EQ(interstitialRequests().size(), 1u);
    ASSERT_TRUE(press("TAG_BTN_ABOUTUS_BACK"));
    EXPECT_FALSE(shown("AboutUS"));
    EXPECT_EQ(interstitialRequests().size(), 2u);
    ASSERT_TRUE(press("TAG_BTN_MMPLAY"));
    EXPECT_EQ(interstitialRequests().size(), 3u) << "the mode dialog";
    ASSERT_TRUE(press("TAG_BTN_MODE_DAY"));
    EXPECT_EQ(interstitialRequests().size(), 4u) << "the store";
    // Every third request is forced to placement 0, whoever asked.
    EXPECT_EQ(interstitialRequests(), (std::vector<int>{1, 1, 0, 1}));
}

// The stored count is tested before it goes up: 2 shows nothing and becomes 3, then 3 shows the
// prompt and becomes 4.
TEST_F(MenuSceneTest, RatingPromptComesAtEveryThirdMainMenuUntilAnswered) {
    quietStart();
    storeInt(Constants::rateCount, 2);
    openMenu();
    EXPECT_FALSE(shown("RateUs"));
    EXPECT_EQ(storedInt(Constants::rateCount), 3);

    restart();
    openMenu();
    EXPECT_TRUE(shown("RateUs"));
    EXPECT_EQ(storedInt(Constants::rateCount), 4);
    ASSERT_TRUE(pressPath("RateUs/Backdrop/Panel/Never"));
    EXPECT_EQ(storedInt(Constants::rateUs), 1);

    // 6 is a multiple of three and would be due, but once the prompt has been answered it stays
    // away and the count no longer moves.
    storeInt(Constants::rateCount, 6);
    restart();
    openMenu();
    EXPECT_FALSE(shown("RateUs"));
    EXPECT_EQ(storedInt(Constants::rateCount), 6);
}

TEST_F(MenuSceneTest, BackKeyAsksToQuitAtMostOncePerSecond) {
    returningPlayer();
    openMenu();
    // The menu has already asked for an advert, so only the requests made after this point belong
    // to the back key.
    const std::size_t before = interstitialRequests().size();
    input().press("escape");
    // Holding for 2.5 seconds takes in the asks at 0, 1 and 2 seconds and stops well short of a
    // fourth.
    seconds(2.5f);
    input().release("escape");
    frames(2);
    auto* dialogs = game::ServiceOverlay::component<game::NativeDialogs>();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_TRUE(dialogs->exitDialogShowing());
    EXPECT_EQ(text("ServiceOverlay/Exit Dialog/Panel/Title"), "Quit Ridgeline?");
    // At 0, 1 and 2 seconds while held; each exit advert also asks for an interstitial.
    EXPECT_EQ(interstitialRequests().size() - before, 3u);

    ASSERT_TRUE(press("TAG_BTN_EXIT_CANCEL"));
    EXPECT_FALSE(dialogs->exitDialogShowing());
    EXPECT_EQ(quitRequests(), 0);
    // Lets the one-second limit run out, so that the next tap is certain to ask again.
    seconds(1);
    input().tap("escape");
    frames(2);
    ASSERT_TRUE(press("TAG_BTN_EXIT_QUIT"));
    EXPECT_EQ(quitRequests(), 1);
}

TEST_F(MenuSceneTest, BackKeyIsIgnoredWhileTheRatingPromptIsOpen) {
    quietStart();
    // A count of 3 makes the prompt due at this very opening.
    storeInt(Constants::rateCount, 3);
    openMenu();
    ASSERT_TRUE(shown("RateUs"));
    const std::size_t before = interstitialRequests().size();
    input().press("escape");
    // Long enough for two asks if the key were not ignored, so a single late one would show as
    // well.
    seconds(1.5f);
    input().release("escape");
    frames(1);
    EXPECT_EQ(interstitialRequests().size(), before);
    EXPECT_FALSE(game::ServiceOverlay::component<game::NativeDialogs>()->exitDialogShowing());
}

}  // namespace
