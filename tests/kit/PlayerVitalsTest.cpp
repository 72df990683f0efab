/*
 * Checks the player's health and the zoom flag kept beside it. Damage that is taken lowers the hit
 * points and raises a static event with the remaining fraction, which a listener component on
 * another object records. The zoom test instead calls setZoomHold repeatedly, as held input would,
 * and follows how reloading, release and death change the flag.
 */
#include "kit/PlayerVitals.h"

#include "engine/core/World.h"
#include "kit/SightZoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct HitListener : engine::Component {
    std::vector<float> seen;
    void onHit(float health) { seen.push_back(health); }
};

struct Vitals : ::testing::Test {
    engine::World world;
    kit::PlayerVitals* player = world.createObject("FPS Player")->addComponent<kit::PlayerVitals>();
    HitListener* listener = world.createObject("HUD")->addComponent<HitListener>();

    Vitals() { kit::PlayerVitals::OnHit.add(listener, &HitListener::onHit); }
    // The event is static and outlives the world that owns the listener. This body runs before the
    // members are destroyed, so the listener is unhooked while it still exists.
    ~Vitals() override { kit::PlayerVitals::OnHit.remove(listener, &HitListener::onHit); }
};

TEST_F(Vitals, EveryDamageTakenIsAnnouncedWithTheHealthLeftAsAFraction) {
    player->ApplyDamage(8);
    player->ApplyDamage(30, nullptr, false);
    // 100 - 8 leaves 0.92 and 92 - 30 leaves 0.62.
    EXPECT_EQ(listener->seen, (std::vector<float>{0.92f, 0.62f}));
    EXPECT_TRUE(player->isAlive());
    EXPECT_GE(player->lastHitTime, 0.0);
}

TEST_F(Vitals, DeathStopsAtZeroAndLaterDamageIsNotTaken) {
    player->ApplyDamage(500);
    EXPECT_EQ(player->hitPoints, 0.0f);
    EXPECT_FALSE(player->isAlive());
    player->ApplyDamage(10);
    // One entry: the fatal hit announces 0, and the hit on the dead player announces nothing.
    EXPECT_EQ(listener->seen, (std::vector<float>{0.0f}));
}

TEST_F(Vitals, NothingIsTakenWhileInvulnerableOrForNoDamage) {
    player->invulnerable = true;
    player->ApplyDamage(40);
    player->invulnerable = false;
    player->ApplyDamage(0);
    // If it were taken, a negative amount would add health.
    player->ApplyDamage(-5);
    EXPECT_EQ(player->hitPoints, 100.0f);
    EXPECT_TRUE(listener->seen.empty());
}

}  // namespace

namespace {

TEST(VitalsZoom, TheZoomInputHoldsTheScopeExceptWhileReloadingAndLettingGoDropsIt) {
    engine::World world;
    engine::GameObject* body = world.createObject("FPS Player");
    auto* player = body->addComponent<kit::PlayerVitals>();
    auto* sight = body->addComponent<kit::SightZoom>();
    player->sightZoom = sight;

    player->setZoomHold(true);
    EXPECT_TRUE(player->zoomed);
    sight->reloading = true;
    player->setZoomHold(true);
    EXPECT_FALSE(player->zoomed) << "the reload drops the scope";
    sight->reloading = false;
    player->setZoomHold(true);
    EXPECT_TRUE(player->zoomed) << "and it comes back with the input still held";
    player->setZoomHold(false);
    EXPECT_FALSE(player->zoomed);

    // The call before already reported the input as up, so the next one is no release. Only the
    // change from held to up clears the flag, which lets other code set it.
    player->zoomed = true;
    player->setZoomHold(false);
    EXPECT_TRUE(player->zoomed) << "an input that stays up leaves the flag to others";

    player->ApplyDamage(500);
    player->setZoomHold(true);
    EXPECT_FALSE(player->zoomed) << "no scope for a dead player";
}

}  // namespace
