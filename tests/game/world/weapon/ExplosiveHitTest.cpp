/*
 * Fires shots at a barrel and at a window and checks the damage together with the hit and miss
 * events. Each test places its target, lets the world settle, fires once, then waits and aims
 * again for the shot that finishes the target.
 */
#include "engine/physics/BoxCollider.h"
#include "game/world/explosives/BreakableWithPerson.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"

namespace shot_test {
namespace {

class ExplosiveHit : public ShotWorld {};

TEST_F(ExplosiveHit, ABarrelOnLayerZeroTakesTheShotWhichStillCountsAsAMiss) {
    engine::GameObject* barrel = box("Barrel", {0, 1.6f, 20}, {2, 2, 2}, 0);
    auto* ex = barrel->addComponent<game::ExplosiveObject>();
    // A shot takes 100 points: 160 leaves 60, which the barrel survives, and the second shot uses
    // up the rest.
    ex->hitPoints = 160.0f;
    EventRecord record;
    settle();
    tapFire();
    ASSERT_EQ(record.shots, 1);
    EXPECT_EQ(record.misses, 1);
    EXPECT_FLOAT_EQ(ex->hitPoints, 60.0f);
    EXPECT_FALSE(ex->detonated);
    seconds(1.2f);
    aimAt({0, 1.6f, 20});
    tapFire();
    EXPECT_TRUE(ex->detonated);
    EXPECT_EQ(record.misses, 2);
}

struct EnemyHitRecord {
    EnemyHitRecord() { game::BreakableWithPerson::OnEnemyHit.add(this, &EnemyHitRecord::onHit); }
    ~EnemyHitRecord() { game::BreakableWithPerson::OnEnemyHit.remove(this, &EnemyHitRecord::onHit); }
    void onHit(engine::Transform* obj, bool head, bool body, engine::Vec3 dir, engine::Vec3 pos) {
        ++hits;
        person = obj;
        headShot = head;
        bodyShot = body;
        // True only when direction and position are both exactly zero.
        zeroes = dir == engine::Vec3{0.0f} && pos == engine::Vec3{0.0f};
    }
    int hits = 0;
    engine::Transform* person = nullptr;
    // Both flags start opposite to what the test expects, so it cannot pass on the initial values.
    bool headShot = true;
    bool bodyShot = false;
    bool zeroes = false;
};

TEST_F(ExplosiveHit, AWindowOnLayerOneReportsABodyHitOnThePersonBehindIt) {
    engine::GameObject* window = box("Window", {0, 1.6f, 20}, {3, 2, 0.1f}, 1);
    auto* glass = window->addComponent<game::BreakableWithPerson>();
    EXPECT_FLOAT_EQ(glass->hitPoints, 150.0f);
    engine::GameObject* clerk = world.createObject("Clerk");
    // The clerk gets no collider, so the person reported comes from this field and not from what
    // the shot struck.
    glass->enemy = &clerk->transform();
    // This reference tests false once the window is destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> windowRef(window);
    EventRecord shots;
    EnemyHitRecord record;
    settle();
    tapFire();
    EXPECT_EQ(shots.misses, 0);
    EXPECT_EQ(record.hits, 1);
    EXPECT_EQ(record.person, &clerk->transform());
    EXPECT_FALSE(record.headShot);
    EXPECT_TRUE(record.bodyShot);
    EXPECT_TRUE(record.zeroes);
    EXPECT_FLOAT_EQ(glass->hitPoints, 50.0f);
    seconds(1.2f);
    aimAt({0, 1.6f, 20});
    tapFire();
    // Lets a frame pass before the reference is read, so a removal put off to the frame's end is
    // done by then.
    frame();
    ASSERT_EQ(shots.shots, 2);
    EXPECT_EQ(record.hits, 2);
    EXPECT_FALSE(windowRef) << "the second shot breaks the glass";
}

}  // namespace
}  // namespace shot_test
