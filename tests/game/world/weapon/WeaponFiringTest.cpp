/*
 * Simulates a gun frame by frame and checks when it fires, when and how it reloads, what an empty
 * clip does and how wide its shots scatter. A test writes the gun's counters directly, lets time
 * pass, presses buttons, then compares the gun's fields with the shots and event texts an
 * EventRecord gathered. Tests that need a reload first let more than two seconds of world time
 * pass, because a reload is refused before that. The automatic-fire tests run once per clock and
 * frame rate, while the others rely on the fixture's default gun.
 */
#include "engine/audio/AudioSource.h"
#include "game/world/look/InputControl.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace shot_test {
namespace {

struct ClockCase {
    const char* name;
    int fps;
    bool loopbackAudio;  // the audio clock runs; otherwise it stalls and the game clock takes over
};

std::ostream& operator<<(std::ostream& os, const ClockCase& c) {
    return os << c.name;
}

class AutomaticFire : public ShotWorld, public ::testing::WithParamInterface<ClockCase> {
protected:
    // The audio choice has to reach the base class before this object has members of its own, so
    // audioFor is static and GetParam is called as a static function.
    AutomaticFire() : ShotWorld(audioFor(GetParam())) {
        gun->semiAuto = false;
        gun->fireRate = 0.1f;
        // 200 rounds keep the clip from running dry: the longest test fires 31, so no reload can
        // break the rhythm being measured.
        gun->bulletsPerClip = 200;
        gun->bulletsLeft = 200;
        box("Wall", {0, 1.6f, 50}, {20, 20, 1}, 0);
    }
    static engine::AudioOptions audioFor(const ClockCase& c) {
        if (!c.loopbackAudio) return engine::AudioOptions::nullOutput();
        engine::AudioOptions o = engine::AudioOptions::loopback();
        o.loopbackFollowsClock = true;
        return o;
    }
    // Seconds per frame. A fire interval of 0.1 s is 3 whole frames at 30 fps and 6 at 60 fps but
    // 14.4 at 144 fps, so that rate checks shots that fall due between two frames.
    float dt() const { return 1.0f / static_cast<float>(GetParam().fps); }
};

TEST_P(AutomaticFire, TenShotsPerSecondHeldWhateverTheFrameRate) {
    EventRecord record;
    seconds(2.5f, dt());
    press(fireButton);
    frame(1, dt());
    ASSERT_EQ(record.shots, 1) << "the press fires at once";
    const double firstShot = gun->lastFireTime;

    // As many frames as the frame rate make one second. With the first shot at 0, shots follow at
    // 0.1 to 1.0 s, which gives ten more and 11 in total.
    frame(GetParam().fps, dt());
    EXPECT_EQ(record.shots, 11) << "ten more within the next second";
    EXPECT_EQ(gun->bulletsLeft, 200 - record.shots);
    // Scheduled shots keep the rhythm exactly, whenever the frames fall.
    EXPECT_NEAR(gun->lastFireTime - firstShot, 1.0, 1e-6);
    // The gun must also know which clock it is on, otherwise the stalled cases could pass while
    // still timing shots from the audio clock.
    EXPECT_EQ(gun->audioDisabled(), !GetParam().loopbackAudio);

    // Two more seconds at ten shots each add 20 to the 11. A rhythm that drifted with the frame
    // length would show here as a missing or extra shot.
    frame(2 * GetParam().fps, dt());
    EXPECT_EQ(record.shots, 31);
}

TEST_P(AutomaticFire, APauseLongerThanTheRhythmRestartsItAtOnce) {
    EventRecord record;
    seconds(2.5f, dt());
    press(fireButton);
    seconds(0.35f, dt());
    // The count is taken from the run instead of being fixed, since only the shots after this
    // moment matter.
    const int held = record.shots;
    release(fireButton);
    // Three fire intervals go by without a shot. The next press must then give exactly one shot in
    // its first frame: neither a wait for the old schedule nor a burst that makes up for the
    // missed beats.
    seconds(0.3f, dt());
    EXPECT_EQ(record.shots, held) << "no shot while released";
    press(fireButton);
    frame(1, dt());
    EXPECT_EQ(record.shots, held + 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AutomaticFire,
                         ::testing::Values(ClockCase{"stalled_audio_30fps", 30, false},
                                           ClockCase{"stalled_audio_60fps", 60, false},
                                           ClockCase{"stalled_audio_144fps", 144, false},
                                           ClockCase{"audio_clock_30fps", 30, true},
                                           ClockCase{"audio_clock_60fps", 60, true},
                                           ClockCase{"audio_clock_144fps", 144, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps the default gun, whose figures the tests below count on: semi-automatic, 5 rounds in the
// clip, 20 in reserve and a fire rate of 0.5 s.
class WeaponFiring : public ShotWorld {
protected:
    WeaponFiring() { box("Wall", {0, 1.6f, 50}, {20, 20, 1}, 0); }
};

TEST_F(WeaponFiring, SemiAutomaticFiresOncePerPressHoweverLongItIsHeld) {
    EventRecord record;
    settle();
    press(fireButton);
    // Three seconds are six times the fire rate, so a gun that repeated while held would have
    // fired again.
    seconds(3.0f);
    EXPECT_EQ(record.shots, 1);
    release(fireButton);
    frame(2);
    press(fireButton);
    frame(2);
    EXPECT_EQ(record.shots, 2);
    // The text holds the clip size and then the rounds left: 5 minus two shots is 3.
    EXPECT_EQ(record.count("bullets 5 3"), 1) << record.events.size();
}

TEST_F(WeaponFiring, APressBeforeTheFireRateHasPassedIsLost) {
    EventRecord record;
    settle();
    tapFire();
    // The early press is dropped, not queued. A queued one would fire during the wait below and
    // make the final count 3 instead of 2.
    tapFire();
    EXPECT_EQ(record.shots, 1) << "0.1 s apart with a fire rate of 0.5 s";
    seconds(0.5f);
    tapFire();
    EXPECT_EQ(record.shots, 2);
}

TEST_F(WeaponFiring, ReloadOfThreeInFiveWithOneInReserveLeavesFourAndNone) {
    // The clip lacks 5 - 3 = 2 rounds but the reserve holds only 1, so the smaller number is
    // moved: 4 in the clip, 0 in reserve.
    gun->bulletsLeft = 3;
    gun->ammo = 1;
    EventRecord record;
    settle();
    press(reloadButton);
    frame();
    release(reloadButton);
    seconds(1.5f);
    EXPECT_EQ(gun->bulletsLeft, 4);
    EXPECT_EQ(gun->ammo, 0);
    // Comparing the whole list also shows that just one reload ran and that the new count is
    // reported after the reload has ended.
    EXPECT_EQ(record.events, (std::vector<std::string>{"reloading true", "reloading false", "bullets 5 4"}));
    ASSERT_EQ(record.reloadTimes.size(), 2u);
    // Events can only land on frames, so the measured time may be off by up to a frame and a half,
    // 0.025 s.
    EXPECT_NEAR(record.reloadTimes[1] - record.reloadTimes[0], gun->reloadTime, 1.5 / 60.0);
    EXPECT_FALSE(gun->isReloading());
    EXPECT_FALSE(sightZoom->reloading);
}

TEST_F(WeaponFiring, MagazineGunCannotFireWhileReloadingAndTheScopeDrops) {
    gun->bulletsLeft = 2;
    EventRecord record;
    settle();
    // Set by hand so that the reload has a zoom to cancel.
    vitals->zoomed = true;
    press(reloadButton);
    frame();
    release(reloadButton);
    EXPECT_TRUE(gun->isReloading());
    EXPECT_TRUE(sightZoom->reloading);
    EXPECT_FALSE(vitals->zoomed);
    // This tap must be lost for good; had it been kept, the tap after the reload would bring the
    // count to 2.
    tapFire();
    EXPECT_EQ(record.shots, 0);
    seconds(1.2f);
    tapFire();
    EXPECT_EQ(record.shots, 1);
}

TEST_F(WeaponFiring, EmptyMagazineReloadsByItselfOnceTheFireRateHasPassed) {
    gun->bulletsLeft = 1;
    EventRecord record;
    settle();
    // The last round leaves the clip empty. The tap takes about 0.1 s, so the automatic reload is
    // still held back by the 0.5 s fire rate at the next check and starts during the wait after
    // it. It takes 5 of the 20 in reserve, leaving 15.
    tapFire();
    ASSERT_EQ(record.shots, 1);
    EXPECT_EQ(record.count("reloading true"), 0) << "not before the fire rate has passed since the shot";
    seconds(0.5f);
    EXPECT_EQ(record.count("reloading true"), 1);
    seconds(1.0f);
    EXPECT_EQ(gun->bulletsLeft, 5);
    EXPECT_EQ(gun->ammo, 15);
}

TEST_F(WeaponFiring, EmptyGunWithoutReserveOnlyClicksOncePerPress) {
    // Both counts must be 0: with any reserve the empty clip would reload by itself.
    gun->bulletsLeft = 0;
    gun->ammo = 0;
    EventRecord record;
    settle();
    engine::AudioSource* other = gun->otherfx.get();
    ASSERT_NE(other, nullptr);
    ASSERT_FALSE(other->isPlaying());
    press(fireButton);
    frame();
    EXPECT_TRUE(other->isPlaying()) << "the empty click";
    // The flag stays set while the button is down, which limits the click to one per press, and
    // the release clears it.
    EXPECT_TRUE(gun->emptyClickState);
    seconds(1.0f);
    release(fireButton);
    frame();
    EXPECT_FALSE(gun->emptyClickState) << "the next press clicks again";
    EXPECT_EQ(record.shots, 0);
    EXPECT_EQ(record.count("reloading true"), 0);
}

TEST_F(WeaponFiring, NoReloadStartsInTheFirstTwoSecondsAfterTheLevelLoads) {
    gun->bulletsLeft = 0;
    EventRecord record;
    // No settle() here, as it would pass the guard under test. The press comes at about 1.92 s and
    // is refused; 0.3 s later the clock is past 2 s.
    seconds(1.9f);
    press(reloadButton);
    frame();
    EXPECT_EQ(record.count("reloading true"), 0);
    EXPECT_EQ(gun->bulletsLeft, 0);
    seconds(0.3f);
    EXPECT_EQ(record.count("reloading true"), 1) << "the automatic reload, once the guard is over";
}

TEST_F(WeaponFiring, SprintingHalfwayThroughAReloadFinishesItOnlyPastHalfTime) {
    struct Case {
        float sprintAfter;
        int bulletsAfter;
    };
    // Half of the reload time lies between the two delays: at 0.7 s the sprint completes the load
    // to 5 rounds, at 0.3 s it cancels it and the clip keeps its 1.
    for (const Case c : {Case{0.7f, 5}, Case{0.3f, 1}}) {
        SCOPED_TRACE(c.sprintAfter);
        gun->bulletsLeft = 1;
        motor->sprintActive = false;
        motor->inputY = 0;
        // Both cases share one world, so the wait is needed only while the scene is younger than
        // 2.5 s.
        if (world.clock().timeSinceSceneLoad() < 2.5) settle();
        // A new record for each case starts its counts at zero.
        EventRecord record;
        EXPECT_TRUE(gun->CheckForReload());
        seconds(c.sprintAfter);
        motor->sprintActive = true;
        motor->inputY = 1;
        frame();
        EXPECT_FALSE(gun->isReloading());
        EXPECT_EQ(gun->bulletsLeft, c.bulletsAfter);
        EXPECT_EQ(record.count("reloading false"), 1) << "a stopped reload still ends for its listeners";
        seconds(1.0f);
        EXPECT_EQ(gun->bulletsLeft, c.bulletsAfter) << "nothing arrives later";
        motor->sprintActive = false;
        motor->inputY = 0;
        seconds(0.2f);
    }
}

TEST_F(WeaponFiring, SprintingRefusesAReloadAndReportsTheClip) {
    gun->bulletsLeft = 2;
    settle();
    motor->sprintActive = true;
    motor->inputX = 1;
    EventRecord record;
    // True does not mean that a reload began. Here the call is refused, and the only event is a
    // report of the unchanged clip, 5 and 2.
    EXPECT_TRUE(gun->CheckForReload());
    frame();
    EXPECT_EQ(record.events, (std::vector<std::string>{"bullets 5 2"}));
    EXPECT_FALSE(gun->isReloading());
}

// A gun that loads one round per pass. From 2 rounds it takes three passes to fill the clip of 5.
class RoundByRound : public WeaponFiring {
protected:
    RoundByRound() {
        gun->bulletsToReload = 1;
        gun->reloadTime = 0.6f;
        gun->bulletsLeft = 2;
        gun->ammo = 10;
    }
};

TEST_F(RoundByRound, LoadsOneRoundAtOnceThenOnePerReloadTime) {
    settle();
    EventRecord record;
    ASSERT_TRUE(gun->CheckForReload());
    EXPECT_EQ(gun->bulletsLeft, 3) << "the first pass loads at once";
    // Rounds arrive at 0, 0.6 and 1.2 s, taking the clip from 2 to 5 and the reserve from 10 to 7.
    // Unlike a magazine reload, each pass reports its count before "reloading true".
    seconds(2.0f);
    EXPECT_EQ(gun->bulletsLeft, 5);
    EXPECT_EQ(gun->ammo, 7);
    EXPECT_EQ(record.events, (std::vector<std::string>{"bullets 5 3", "reloading true", "reloading false",
                                                       "bullets 5 4", "reloading true", "reloading false",
                                                       "bullets 5 5", "reloading true", "reloading false"}));
    EXPECT_FALSE(gun->isReloading());
    // The counter belongs to one reload and must be back at 0 afterwards, also when a shot cuts
    // the reload short.
    EXPECT_EQ(gun->bulletsReloaded, 0);
}

TEST_F(RoundByRound, AShotStopsTheReloadOnceEnoughRoundsAreIn) {
    settle();
    EventRecord record;
    ASSERT_TRUE(gun->CheckForReload());
    // Past the second round at 0.6 s but before the third at 1.2 s, so the clip holds 4 and the
    // shot leaves 3.
    seconds(0.7f);
    ASSERT_EQ(gun->bulletsLeft, 4);
    tapFire();
    EXPECT_EQ(record.shots, 1);
    EXPECT_EQ(gun->bulletsLeft, 3);
    EXPECT_FALSE(gun->isReloading());
    EXPECT_EQ(gun->bulletsReloaded, 0);
    seconds(2.0f);
    EXPECT_EQ(gun->bulletsLeft, 3) << "the stopped reload loads nothing more";
}

TEST_F(RoundByRound, AGunSetToLoadNoRoundsEndsItsReload) {
    // With no rounds per pass the clip can never fill, so a full clip cannot be what ends this
    // reload.
    gun->bulletsToReload = 0;
    settle();
    EventRecord record;
    ASSERT_TRUE(gun->CheckForReload());
    frame();
    EXPECT_FALSE(gun->isReloading());
    seconds(3.0f);
    EXPECT_EQ(record.count("reloading true"), 0);
    EXPECT_EQ(gun->bulletsLeft, 2);
}

TEST_F(WeaponFiring, SpreadFollowsZoomCrouchAndFireMode) {
    struct Case {
        bool zoomed, crouched, selectableSemi;
        float expected;  // of shotSpread 0.06
    };
    gun->shotSpread = 0.06f;
    settle();
    // Zoom divides the 0.06 by three, crouching takes three quarters and both together a quarter.
    // A selectable gun in semi mode gets half, but 0.012 when zoomed, which is a fifth and not the
    // product of the two factors.
    for (const Case c : {Case{false, false, false, 0.06f}, Case{true, false, false, 0.02f},
                         Case{false, true, false, 0.045f}, Case{true, true, false, 0.015f},
                         Case{false, false, true, 0.03f}, Case{true, false, true, 0.012f}}) {
        SCOPED_TRACE(::testing::Message() << c.zoomed << c.crouched << c.selectableSemi);
        vitals->zoomed = c.zoomed;
        motor->crouched = c.crouched;
        gun->fireModeSelectable = c.selectableSemi;
        // Semi-automatic in all cases, so the last flag alone tells a selectable gun from a plain
        // one, which keeps the full spread.
        gun->semiAuto = true;
        // The direction is drawn at random, so the bounds are checked over many draws. In the
        // gun's space z stays 1: the vector is not normalized, and x and y are the sideways
        // offsets one unit ahead.
        for (int i = 0; i < 50; ++i) {
            const engine::Vec3 d = gun->SprayDirection();
            EXPECT_NEAR(gun->shotSpreadAmt, c.expected, 1e-6f);
            const engine::Vec3 local = gunObj->transform().inverseTransformDirection(d);
            EXPECT_FLOAT_EQ(local.z, 1.0f);
            EXPECT_LE(std::abs(local.x), c.expected + 1e-6f);
            EXPECT_LE(std::abs(local.y), c.expected + 1e-6f);
        }
    }
}

TEST_F(WeaponFiring, RecoilIncreaseGrowsTheSpreadAfterTheFirstShots) {
    gun->shotSpread = 0.01f;
    gun->useRecoilIncrease = true;
    gun->shotsBeforeRecoil = 4;
    gun->aimDirRecoilIncrease = 2.0f;
    settle();
    struct Case {
        int justFired;
        float growth;
    };
    // Up to the fourth shot the growth is a flat 1.2. After that it is (shots - 4 + 1) to the
    // power 0.6: 2^0.6 is about 1.52 for the fifth shot and 5^0.6 about 2.63 for the eighth.
    for (const Case c :
         {Case{0, 1.2f}, Case{4, 1.2f}, Case{5, std::pow(2.0f, 0.6f)}, Case{8, std::pow(5.0f, 0.6f)}}) {
        gun->bulletsJustFired = c.justFired;
        // The largest offset of 400 draws is checked from both sides, because the upper limit
        // alone would also hold if the spread had never grown.
        float widest = 0;
        for (int i = 0; i < 400; ++i) {
            const engine::Vec3 local = gunObj->transform().inverseTransformDirection(gun->SprayDirection());
            widest = std::max({widest, std::abs(local.x), std::abs(local.y)});
        }
        EXPECT_LE(widest, 0.01f * c.growth + 1e-6f) << c.justFired;
        EXPECT_GT(widest, 0.01f * c.growth * 0.9f) << c.justFired;
    }
}

}  // namespace
}  // namespace shot_test
