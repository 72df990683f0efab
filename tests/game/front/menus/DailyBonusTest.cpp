/*
 * Checks when the menu offers the seven-step daily bonus, what taking a step pays and what stays
 * in the settings. The fixture plays several starts of the game within one test: startGameAt()
 * restarts, pins the clock at an offset from kStart, loads the menu and waits past the popup's
 * delay of one second. Settings outlive a restart, so the step number, the time of the last take
 * and the flag link one start to the next. Whatever its name suggests, DAILY_BONUS_DONT_SHOW_AGAIN
 * at 1 lets the bonus be offered and 0 holds it back.
 */
#include "game/base/services/Services.h"
#include "game/front/menus/SceneWorld.h"

#include "engine/motion/Tweens.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SniperConstants.h"
#include "game/base/state/TimeManagement.h"
#include "game/front/menus/DailyBonus.h"

#include <cstdint>
#include <string>

using SingleSceneTemplate::Constants;

namespace {

constexpr std::int64_t kHour = engine::TimeSpan::kTicksPerHour;
// 2024-03-10 12:00 UTC.
constexpr std::int64_t kStart = 638'456'688'000'000'000;
constexpr const char* kPopup = "Popups/Daily Bonus/Daily Bonus Popup";

struct DailyBonusTest : scene_world::SceneWorld {
    // One start of the game at `hoursLater` after kStart, up to a second into the menu scene.
    void startGameAt(double hoursLater) {
        restart();
        // The offset is rounded to whole ticks before it is added. kStart is far above 2^53, so a
        // sum taken in double would lose ticks.
        engine::DateTime::setNowOverride(kStart + static_cast<std::int64_t>(hoursLater * kHour));
        // With the welcome bonus paid and the rating prompt answered, neither popup competes with
        // the daily bonus.
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt(Constants::rateUs, 1);
        load("MenuScene");
        closeAdvert();
        seconds(1.2f);
    }
    // Looked up anew on each call, because a load replaces the scene's objects. It needs the menu
    // scene to be loaded.
    Sniper::DailyBonus& bonus() { return *find("Popups/Daily Bonus")->getComponent<Sniper::DailyBonus>(); }
    bool offered() { return shown(kPopup); }
    engine::Button* day(int i) { return bonus().dailyBonuses[static_cast<std::size_t>(i)].bonusButton.get(); }
    // Steps count from 0 here and from 1 in the tags: take(6) presses TAG_BTN_DAILY_BONUS_7.
    bool take(int i) { return press("TAG_BTN_DAILY_BONUS_" + std::to_string(i + 1)); }
    // The fallback of -1 tells a number that was never stored from a stored 0.
    int number() { return storedInt(Sniper::Constants::DAILY_BONUS_NUMBER, -1); }
    int coins() { return storedInt(Constants::coins); }
};

TEST_F(DailyBonusTest, TheFirstRunOffersTheFirstBonusAfterASecond) {
    restart();
    engine::DateTime::setNowOverride(kStart);
    storeInt(Constants::WELCOME_BONUS, 1);
    storeInt(Constants::rateUs, 1);
    // No advert for the popup to wait behind.
    storeInt(game::Services::kEnabledKey, 0);
    load("MenuScene");
    seconds(0.9f);
    EXPECT_FALSE(offered());
    seconds(0.3f);
    ASSERT_TRUE(offered());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        engine::Button* b = day(i);
        EXPECT_EQ(b->interactable, i == 0);
        const float alpha = b->gameObject().getComponent<engine::Image>()->color.a;
        EXPECT_FLOAT_EQ(alpha, i == 0 ? 1.0f : Sniper::DailyBonus::kDimmedAlpha);
        // Passing true takes in inactive children as well, so hidden images have to be dimmed
        // along with the button.
        for (auto* image : b->gameObject().getComponentsInChildren<engine::Image>(true)) {
            EXPECT_FLOAT_EQ(image->color.a, alpha);
        }
        EXPECT_EQ(engine::Tweens::of(world())->isTweening(b->gameObject()), i == 0);
    }
    // The pulse grows towards 1.1.
    seconds(0.5f);
    const float grown = day(0)->transform().localScale().x;
    EXPECT_GT(grown, 1.02f);
    EXPECT_LE(grown, 1.1f);
    EXPECT_FLOAT_EQ(day(1)->transform().localScale().x, 1.0f);
}

TEST_F(DailyBonusTest, ConsecutiveDaysWalkTheSeriesAndAGapStartsItOver) {
    startGameAt(0);
    ASSERT_TRUE(offered());
    closeAdvert();
    ASSERT_TRUE(take(0));
    EXPECT_FALSE(offered());
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(number(), 1);
    EXPECT_EQ(storedInt(Sniper::Constants::DAILY_BONUS_DONT_SHOW_AGAIN), 0);

    startGameAt(3);
    EXPECT_FALSE(offered()) << "taken today";

    // 25 hours after the first take is one whole day, so the series moves on to its second step,
    // which adds 150 to the 100 already held.
    startGameAt(25);
    ASSERT_TRUE(offered());
    EXPECT_TRUE(day(1)->interactable);
    EXPECT_FALSE(day(0)->interactable);
    ASSERT_TRUE(take(1));
    EXPECT_EQ(coins(), 250);
    EXPECT_EQ(number(), 2);

    // Two whole days later the series starts over.
    startGameAt(25 + 49);
    ASSERT_TRUE(offered()) << "the reset offers the first bonus again";
    EXPECT_EQ(number(), 0);
    EXPECT_TRUE(day(0)->interactable);
    EXPECT_FALSE(day(2)->interactable);
}

TEST_F(DailyBonusTest, SettingTheClockBackNeverPaysTwice) {
    startGameAt(0);
    ASSERT_TRUE(take(0));
    ASSERT_EQ(coins(), 100);
    // Back a day, back half a day, then the real time again: no offer, and the series is not reset.
    for (double hours : {-24.0, -12.0, -47.0, 2.0}) {
        SCOPED_TRACE(hours);
        startGameAt(hours);
        EXPECT_FALSE(offered());
        EXPECT_EQ(number(), 1);
        EXPECT_EQ(coins(), 100);
    }
    startGameAt(24.5);
    EXPECT_TRUE(offered());
}

TEST_F(DailyBonusTest, TheSeriesRunsOnce) {
    // Step 6 is the last of the seven. Its previous take is put 25 hours before kStart, so it is
    // due at once.
    storeInt(Sniper::Constants::DAILY_BONUS_NUMBER, 6);
    storeInt(Sniper::Constants::DAILY_BONUS_DONT_SHOW_AGAIN, 1);
    engine::settings().setString(
        Sniper::Constants::DAILY_BONUS_LAST_TIME,
        Sniper::TimeManagement::serialise(engine::DateTime::fromUtcTicks(kStart - 25 * kHour)));
    startGameAt(0);
    ASSERT_TRUE(offered());
    EXPECT_TRUE(day(6)->interactable);
    ASSERT_TRUE(take(6));
    EXPECT_EQ(coins(), 1000);
    // The number stays at 6 after the last step and the stored time is removed. The later starts
    // show that a missing time does not begin the series again here.
    EXPECT_EQ(number(), 6);
    EXPECT_FALSE(engine::settings().hasKey(Sniper::Constants::DAILY_BONUS_LAST_TIME));
    for (double hours : {1.0, 25.0, 24.0 * 9}) {
        startGameAt(hours);
        EXPECT_FALSE(offered()) << hours;
    }
}

TEST_F(DailyBonusTest, AWeaponUnlockBonusIsMarkedTakenAndPaysNothing) {
    startGameAt(0);
    // The type is changed on the loaded component, after the popup is up and before the press, so
    // the payout has to read it at the moment of taking.
    bonus().dailyBonuses[0].bonusType = Sniper::DailyBonus::BonusType::WeaponUnlock;
    ASSERT_TRUE(take(0));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(number(), 1);
    EXPECT_FALSE(day(0)->interactable);
    EXPECT_EQ(storedInt(Sniper::Constants::DAILY_BONUS_DONT_SHOW_AGAIN), 0);
}

TEST_F(DailyBonusTest, TheStoredTimeIsTheNegativeSerialisedLocalMoment) {
    startGameAt(0);
    ASSERT_TRUE(take(0));
    const std::string stored = engine::settings().getString(Sniper::Constants::DAILY_BONUS_LAST_TIME, "");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), '-');
    const std::int64_t value = std::stoll(stored);
    // The top two bits hold the kind of time and the low 62 the ticks. Binary 10 sets the sign
    // bit, which is why the stored text begins with a minus.
    EXPECT_EQ(static_cast<std::uint64_t>(value) >> 62, 0b10u);
    EXPECT_EQ(value & ((std::int64_t{1} << 62) - 1), kStart);

    // An unreadable value counts as none: the first bonus is offered again.
    engine::settings().setString(Sniper::Constants::DAILY_BONUS_LAST_TIME, "not a date");
    // The take above left the flag at 0, which alone would hold the offer back, so it is raised by
    // hand to leave only the unreadable time under test.
    storeInt(Sniper::Constants::DAILY_BONUS_DONT_SHOW_AGAIN, 1);
    startGameAt(2);
    ASSERT_TRUE(offered());
    EXPECT_TRUE(day(0)->interactable);
}

TEST_F(DailyBonusTest, AReturnToTheMenuADayLaterRaisesTheFlagForTheNextStart) {
    startGameAt(0);
    ASSERT_TRUE(take(0));
    // No restart() here: the clock moves on and the scene loads again within the same run, unlike
    // in startGameAt().
    engine::DateTime::setNowOverride(kStart + 25 * kHour);
    load("MenuScene");
    seconds(1.2f);
    EXPECT_FALSE(offered()) << "the keeper of this run measured the difference when the game started";
    EXPECT_EQ(storedInt(Sniper::Constants::DAILY_BONUS_DONT_SHOW_AGAIN), 1);
    EXPECT_EQ(storedInt(Sniper::Constants::COMING_FROM_GAMEPLAY, -1), 0);
}

}  // namespace
