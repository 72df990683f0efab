/*
 * Checks that adverts, bonuses and dialogs raised over the menu scene come up one at a time. A
 * helper names what is showing at a given moment. One test samples it frame by frame through a
 * first start while closing things in turn; the other has an open dialog hold an advert back, then
 * closes the dialog to let it through.
 */
#include "MenuScenario.h"

#include "game/base/services/AdOverlay.h"
#include "game/base/services/LocalAdService.h"
#include "game/base/services/Modal.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::GameHarness;
using namespace menu_scenario;

// What the player sees raised over the menu, by name.
std::vector<std::string> shownOver(GameHarness& game) {
    std::vector<std::string> up;
    auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
    if (overlay && overlay->interstitialShowing()) up.push_back("advert");
    if (game.isActive(kWelcome)) up.push_back("welcome bonus");
    if (game.isActive(kDailyBonus)) up.push_back("daily bonus");
    if (game.isActive("/RateUs")) up.push_back("rating prompt");
    return up;
}

std::string commaJoined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

TEST(ModalScenario, AFirstStartShowsTheAdvertTheWelcomeAndTheDailyBonusOneAfterTheOther) {
    GameHarness game;
    ASSERT_TRUE(game.loadScene(kMenu));
    std::vector<std::string> seen;
    // Every frame of the first start, as the player closes each in turn.
    auto watch = [&](double seconds) {
        return game.stepUntil(
            [&] {
                std::vector<std::string> up = shownOver(game);
                EXPECT_LE(up.size(), 1u) << "stacked: " << commaJoined(up);
                // A name goes in only when it differs from the last one, so an advert up for 100
                // frames is listed once, while one that came back after the welcome bonus would be
                // listed again and fail the comparison at the end.
                if (!up.empty() && (seen.empty() || seen.back() != up.front())) seen.push_back(up.front());
                // The condition is never met, so stepUntil uses up the whole time given and the
                // stacking check sees the full stretch.
                return false;
            },
            seconds);
    };
    watch(2.5);
    ASSERT_TRUE(closeAdvert(game));
    watch(1.0);
    ASSERT_TRUE(game.press("TAG_BTN_WELCOME_COLLECT"));
    watch(1.0);
    ASSERT_TRUE(game.pressPath(kDailyBonus + "/Panel/Day 1"));
    watch(1.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"advert", "welcome bonus", "daily bonus"}));
    EXPECT_TRUE(shownOver(game).empty());
    EXPECT_EQ(game.storedInt("DAILY_BONUS_DONT_SHOW_AGAIN", 1), 0) << "the daily bonus was taken";
    EXPECT_EQ(game::Services::localAds()->interstitialRequests(), (std::vector<int>{1}))
        << "the menu's one request, counted as before";
}

TEST(ModalScenario, AnAdvertRaisedOverADialogWaitsForItToClose) {
    GameHarness game;
    returningPlayer(game);
    ASSERT_TRUE(game.loadScene(kMenu));
    game.frames(2);
    ASSERT_TRUE(closeAdvert(game));
    game.realSeconds(31);  // the service has a new card to show
    // The mode dialog asks for an advert as it opens: the dialog is up first, the card waits.
    ASSERT_TRUE(game.pressPath(kMainMenu + "/Play"));
    // The mode dialog is not among the names shownOver knows, so an empty list here means that the
    // card is not up; the waiting count below shows that it was asked for.
    EXPECT_EQ(shownOver(game), std::vector<std::string>{});
    EXPECT_TRUE(game.isActive(kModeDialog));
    EXPECT_EQ(game::Modal::waiting(), 1);
    ASSERT_TRUE(game.pressPath(kModeDialog + "/Panel/Close"));
    game.frame();
    EXPECT_EQ(shownOver(game), std::vector<std::string>{"advert"});
    EXPECT_TRUE(closeAdvert(game)) << "closable once it has been seen for its seconds";
}

}  // namespace
