/*
 * Drives the advert, dialog and analytics services through the calls the game makes and checks
 * what reaches the screen, the coin total and the stored records. Requests enter through
 * AdsUtility or a QuorlAdSdkHelper, the local services record them, and the overlays show them as
 * frames pass. Callers share the advert counter and the overlays, so the order of requests and the
 * time between them decide the results.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/AdSlot.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/LocalAdService.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/NativeDialogs.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/services/Services.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/base/wallet/HeaderFooter.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using game::AdsUtility;
using game::QuorlAdSdkHelper;
using SingleSceneTemplate::Constants;

namespace {

using Banner = AdsUtility::BigBannerPosition;

// The header exists, and has had one frame, before a test body starts, so rewards have a coin
// total to land in. The accessors look the overlays up on each call, so no pointer is kept across
// a restart.
struct AdsServicesTest : scene_world::SceneWorld {
    AdsServicesTest() {
        header = engine::SceneLoader::instantiatePrefab(world(), "prefabs/HeaderFooter")
                     ->getComponent<game::HeaderFooter>();
        frames(1);
    }
    QuorlAdSdkHelper* helper(const std::string& name) {
        return world().createObject(name)->addComponent<QuorlAdSdkHelper>();
    }
    game::AdOverlay& overlay() { return *game::ServiceOverlay::component<game::AdOverlay>(); }
    game::NativeDialogs& dialogs() { return *game::ServiceOverlay::component<game::NativeDialogs>(); }
    game::LocalAdService& ads() { return *game::Services::localAds(); }
    // Real seconds at a paused game: adverts must not wait for the game.
    void pausedSeconds(float s) {
        // Scale 0 stops game time while seconds() goes on passing frames. Afterwards the scale is
        // set to 1, not to whatever it was before.
        world().clock().setTimeScale(0);
        seconds(s);
        world().clock().setTimeScale(1);
    }
    bool closable() { return overlay().interstitialClose->interactable; }

    game::HeaderFooter* header = nullptr;
};

// In the first case four calls of showAd(1) record 1, 1, 0, 1: the third is turned into placement
// 0 and the cycle begins again. The second case mixes the helper's ShowAd with the exit advert and
// ends on 0 as well.
TEST_F(AdsServicesTest, EveryThirdInterstitialRequestOfAnyCallerShowsPlacementZero) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> requests;
        std::vector<int> placements;
    };
    const std::vector<Case> cases{
        {"four ordinary requests",
         {[] { AdsUtility::showAd(1); }, [] { AdsUtility::showAd(1); }, [] { AdsUtility::showAd(1); },
          [] { AdsUtility::showAd(1); }},
         {1, 1, 0, 1}},
        {"two requests and the exit advert",
         {[] { QuorlAdSdkHelper::ShowAd(); }, [] { QuorlAdSdkHelper::ShowAd(); },
          [] { AdsUtility::showExitAd(); }},
         {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the count and the list of requests must start afresh. A count of 1 left by the four
        // requests before would make the second request of the next case placement 0 instead of
        // the third.
        restart();
        for (const auto& request : c.requests) request();
        EXPECT_EQ(interstitialRequests(), c.placements);
    }
    EXPECT_EQ(AdsUtility::ad_Counter, 0);
}

// Rectangles are in units of 1/160 inch: pixels times 160, divided by the dpi. 1920x1080 at 480
// dpi is 640x360 units, so the banner is 640 / 3 = 213 wide and 180 high. A side margin of a
// twentieth of the width, 32, puts x at 32 on the left and at 640 - 213 - 32 = 395 on the right. A
// y of 90 centres it vertically.
TEST_F(AdsServicesTest, TheLargeBannerTakesAThirdOfTheWidthAndHalfTheHeight) {
    struct Case {
        int width, height;
        float dpi;
        Banner side;
        AdsUtility::BannerRect rect;
    };
    // Fractions are dropped at each step. At 96 dpi 1280 pixels are 2133.3 units, taken as 2133; a
    // third is 711, the margin 106, and 2133 - 711 - 106 = 1316.
    for (const Case& c : {Case{1920, 1080, 480, Banner::Right, {213, 180, 395, 90}},
                          Case{1920, 1080, 480, Banner::Left, {213, 180, 32, 90}},
                          Case{1280, 720, 160, Banner::Right, {426, 360, 790, 180}},
                          Case{1080, 1920, 480, Banner::Left, {120, 320, 18, 160}},
                          Case{1280, 720, 96, Banner::Right, {711, 600, 1316, 300}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpi);
        EXPECT_EQ(AdsUtility::bigBannerRect(c.side, c.width, c.height, c.dpi), c.rect);
    }
}

// Request and display are separate: the ad service holds the rectangle from showBigBanner until
// hideBigBanner, while the overlay shows the banner only as long as there is an AdSlot for it.
TEST_F(AdsServicesTest, TheLargeBannerWaitsForASlotAndFitsInsideIt) {
    engine::Screen::setSize(1920, 1080);
    engine::Screen::setDpi(480);
    AdsUtility::showBigBanner(Banner::Right);
    frames(1);
    ASSERT_TRUE(ads().largeBanner());
    EXPECT_EQ(*ads().largeBanner(), (game::LocalAdService::Rect{213, 180, 395, 90})) << "the request stands";
    EXPECT_FALSE(overlay().largeBannerShowing()) << "no screen keeps a place free for it";

    struct Case {
        engine::Vec2 slotSize;
        engine::Vec2 bannerPixels;  // 3 pixels per unit
    };
    // At 480 dpi the banner wants 213 * 3 = 639 by 540 pixels, which the 1000x800 slot holds
    // unchanged. The 320x1000 slot is narrower, so the banner shrinks to 320 wide and keeps its
    // shape: 320 * 180 / 213 is about 270 high.
    for (const Case& c :
         {Case{{1000, 800}, {213 * 3, 180 * 3}}, Case{{320, 1000}, {320, 320 * 180 / 213.0f}}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slotSize.x << "x" << c.slotSize.y);
        engine::GameObject* screen = world().createObject("Screen");
        screen->addComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
        screen->addComponent<engine::RectTransform>();
        engine::GameObject* slotObject = world().createObject("Slot", &screen->transform());
        auto* slot = slotObject->addComponent<engine::RectTransform>();
        // The slot sits at the middle of the right edge, so a banner centred on the screen would
        // fail the checks below.
        slot->anchorMin = slot->anchorMax = {1, 0.5f};
        slot->pivot = {1, 0.5f};
        slot->sizeDelta = c.slotSize;
        slotObject->addComponent<game::AdSlot>();
        frames(1);
        ASSERT_TRUE(overlay().largeBannerShowing());
        const engine::UiRect room = slot->screenRect();
        const engine::UiRect r = overlay().largeBanner->screenRect();
        EXPECT_NEAR(r.width(), c.bannerPixels.x, 1);
        EXPECT_NEAR(r.height(), c.bannerPixels.y, 1);
        EXPECT_NEAR(r.center().x, room.center().x, 1);
        EXPECT_NEAR(r.center().y, room.center().y, 1);
        world().destroy(screen);
        frames(2);
        EXPECT_FALSE(overlay().largeBannerShowing()) << "the slot went with its screen";
    }

    AdsUtility::hideBigBanner();
    EXPECT_FALSE(overlay().largeBannerShowing());
    EXPECT_FALSE(ads().largeBanner());
}

// The countdown shows whole seconds rounded up: at 1.9 s the 0.1 s left reads as 1 and the button
// is still locked; at 2.1 s it can be pressed.
TEST_F(AdsServicesTest, AnInterstitialCanBeClosedAfterTwoSecondsEvenWhileThePlayIsPaused) {
    AdsUtility::showAd(1);
    ASSERT_TRUE(overlay().interstitialShowing());
    EXPECT_EQ(text("ServiceOverlay/Interstitial/Card/Title"), "Advertisement");
    pausedSeconds(1.9f);
    EXPECT_FALSE(closable());
    EXPECT_EQ(text("ServiceOverlay/Interstitial/Close/Label"), "Close in 1");
    pausedSeconds(0.2f);
    EXPECT_TRUE(closable());
    ASSERT_TRUE(press("TAG_BTN_AD_CLOSE"));
    EXPECT_FALSE(overlay().interstitialShowing());

    // The local service needs a while to have the next one.
    AdsUtility::showAd(1);
    EXPECT_FALSE(overlay().interstitialShowing());
    seconds(overlay().interstitialInterval);
    AdsUtility::showAd(1);
    EXPECT_TRUE(overlay().interstitialShowing());
    // The refused request counts too. It was the second, so the one after the wait is the third
    // and shows placement 0.
    EXPECT_EQ(interstitialRequests(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(text("ServiceOverlay/Interstitial/Card/Placement"), "Placement 0");
}

// The video runs for five seconds of real time. At 4.9 s nothing is paid yet; at 5.1 s the total
// goes from 40 to 140 and is stored. Six more seconds bring no second reward.
TEST_F(AdsServicesTest, AWatchedCoinVideoPaysExactlyOneHundredCoins) {
    header->setTotalCoins(40);
    QuorlAdSdkHelper* h = helper("Coin Helper");
    h->WatchVideoButtonClicked(0);
    ASSERT_TRUE(overlay().rewardedVideoPlaying());
    pausedSeconds(4.9f);
    EXPECT_EQ(header->TotalCoins(), 40);
    EXPECT_EQ(text("ServiceOverlay/Rewarded Video/Countdown"), "Reward in 1 s");
    pausedSeconds(0.2f);
    EXPECT_FALSE(overlay().rewardedVideoPlaying());
    EXPECT_EQ(header->TotalCoins(), 140);
    EXPECT_EQ(storedInt(Constants::coins), 140);
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"Watch Video To Get Coins Clicked"}));
    seconds(6);
    EXPECT_EQ(header->TotalCoins(), 140);
}

TEST_F(AdsServicesTest, TheRewardGoesToTheHelperWhoseButtonStartedTheVideo) {
    QuorlAdSdkHelper* coins = helper("Coin Helper");
    QuorlAdSdkHelper* skip = helper("Skip Helper");
    skip->index = 1;
    coins->WatchVideoButtonClicked(0);
    // A second press while the video plays finds none ready.
    skip->WatchVideoButtonClicked(1);
    EXPECT_TRUE(dialogs().toastShowing());
    EXPECT_EQ(text("ServiceOverlay/Toast/Text"), "No Video is Availble, Please Try Later.");
    // Only the first press started a video; the second ended in the toast and must not take over
    // the pending reward.
    EXPECT_EQ(ads().rewardedVideosStarted(), 1);
    seconds(5.1f);
    EXPECT_EQ(header->TotalCoins(), 100);
    EXPECT_FALSE(skip->once) << "no skip was paid";
    seconds(3);
    EXPECT_FALSE(dialogs().toastShowing());
}

// Reports are made at 0, 9.5 and 10.1 s. The second falls inside the ten seconds and is dropped.
// The third comes only 0.6 s after it and still counts, so the wait runs from the last accepted
// report, not from the last one received.
TEST_F(AdsServicesTest, ASecondSkipReportWithinTenSecondsPaysNothing) {
    game::SessionManager::currentLevelNumber() = 4;
    QuorlAdSdkHelper* h = helper("Skip Helper");
    h->index = 1;
    h->RewardedVideoComplete();
    seconds(9.5f);
    h->RewardedVideoComplete();
    EXPECT_EQ(analyticsEvents().size(), 1u);
    seconds(0.6f);
    h->RewardedVideoComplete();
    EXPECT_EQ(analyticsEvents(),
              (std::vector<std::string>(2, "Watch Video On Skip Clicked On Level number 4")));
}

TEST_F(AdsServicesTest, TheBackKeyExitDialogAsksToQuit) {
    AdsUtility::showExitAd();
    EXPECT_TRUE(dialogs().exitDialogShowing());
    EXPECT_EQ(text("ServiceOverlay/Exit Dialog/Panel/Title"), "Quit Ridgeline?");
    // The exit advert is the only request on record and names placement 0 without two requests
    // before it.
    EXPECT_EQ(interstitialRequests(), (std::vector<int>{0}));
    // The dialog was raised first: the advert waits until it is answered.
    EXPECT_FALSE(overlay().interstitialShowing());
    ASSERT_TRUE(press("TAG_BTN_EXIT_QUIT"));
    EXPECT_EQ(quitRequests(), 1);
    EXPECT_FALSE(dialogs().exitDialogShowing());
    frames(1);
    EXPECT_TRUE(overlay().interstitialShowing());
}

TEST_F(AdsServicesTest, TurningTheServicesOffSilencesAdvertsAndAnalytics) {
    storeInt(game::Services::kEnabledKey, 0);
    AdsUtility::showAd(1);
    AdsUtility::showBigBanner(Banner::Right);
    QuorlAdSdkHelper::LogScreen("Level_1_Started");
    frames(1);
    EXPECT_FALSE(overlay().interstitialShowing());
    EXPECT_FALSE(overlay().largeBannerShowing());
    // With the services off the helper finds no video, just as when one is already playing, and
    // answers with the toast.
    helper("Coin Helper")->WatchVideoButtonClicked(0);
    EXPECT_FALSE(overlay().rewardedVideoPlaying());
    EXPECT_TRUE(dialogs().toastShowing());
    seconds(6);
    EXPECT_EQ(header->TotalCoins(), 0);

    // Both records are still empty once the switch is back on: requests made while it was off are
    // dropped, not kept for later.
    storeInt(game::Services::kEnabledKey, 1);
    EXPECT_TRUE(analyticsEvents().empty());
    EXPECT_TRUE(interstitialRequests().empty());
}

TEST_F(AdsServicesTest, AnalyticsEventsAreJsonLinesWithUtcTimes) {
    engine::DateTime::setNowOverride(638'456'688'000'000'000);  // 2024-03-10 12:00 UTC
    QuorlAdSdkHelper::LogScreen("Level_3_Started");
    // The quote marks and the newline must be escaped in the file. A raw newline would split the
    // event over two lines, and parse would throw on the first half.
    QuorlAdSdkHelper::LogScreen("Quote \"and\" newline\n");
    std::ifstream in(saveDir / "logs" / game::LocalAnalytics::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Level_3_Started");
    EXPECT_EQ(lines[0]["time"], "2024-03-10T12:00:00.000Z");
    EXPECT_EQ(lines[1]["event"], "Quote \"and\" newline\n");
}

TEST_F(AdsServicesTest, StorePagesComeFromTheSettings) {
    testing_support::TempDir data;
    data.write("settings/pages.json",
               R"({"storeDetails": "https://store.example/apps/details?id={id}",
                   "developerPage": "https://store.example/developer?id=Ridgeline"})");
    const std::string shipped = engine::Resources::dataDir();
    engine::Resources::setDataDir(data.path());
    QuorlAdSdkHelper::RateApp();
    QuorlAdSdkHelper::MoreApps();
    // The delimiter "json" is needed because the text contains a closing bracket followed by a
    // quote mark, which would end a plain raw string. Now storeDetails has a scheme that is not
    // opened, and developerPage is absent.
    data.write("settings/pages.json", R"json({"storeDetails": "javascript:alert(1)"})json");
    engine::log::Capture log;
    QuorlAdSdkHelper::RateApp();
    QuorlAdSdkHelper::MoreApps();
    // No ASSERT stands between the swap and this line, since its early return would leave later
    // tests on the temporary directory.
    engine::Resources::setDataDir(shipped);
    // {id} has been replaced by the application id, and the two calls after the rewrite added
    // nothing.
    EXPECT_EQ(openedAddresses(),
              (std::vector<std::string>{"https://store.example/apps/details?id=com.ridgeline.sniper",
                                        "https://store.example/developer?id=Ridgeline"}));
    EXPECT_TRUE(log.contains("developerPage")) << log.text();
}

}  // namespace
