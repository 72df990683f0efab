/*
 * Fires a gun at colliders placed in a headless world and checks what comes of the hit: which
 * receiver takes the damage, which sound plays, whether the shot counts as a miss, and how many
 * impacts and marks appear. The tests share one path: place the target, let the world settle, aim
 * if the target lies off the camera's forward line, tap fire, then read the receivers, log, sounds
 * and event record. Props run as a table of cases, while animals, people, water and physics bodies
 * have tests of their own. The last group subscribes a handler to a process-wide event, so it must
 * be taken off again before another test fires.
 */
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/vehicles/SimpleVehicle.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/BreakableProp.h"
#include "kit/CharacterHealth.h"
#include "kit/FallingProp.h"
#include "kit/HitEffects.h"
#include "kit/HitZone.h"
#include "kit/LandMine.h"

#include <functional>
#include <ostream>
#include <string>

namespace shot_test {
namespace {

using FX = game::SoundManager::FX;

// What the struck prop carries, and what must become of the shot.
struct PropCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    int layer;
    // Null leaves the box bare, with nothing but its collider.
    std::function<void(engine::GameObject&)> equip;
    // Null: nothing to damage. Broken props and set-off mines are gone by the end of the frame.
    std::function<bool(const engine::Ref<engine::GameObject>&)> damaged;
    // Independent of damage: a breakable prop on layer 0 breaks and the shot still counts as a
    // miss.
    bool missed;
};

// GoogleTest prints a failing parameter through this operator; without it the case would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const PropCase& c) {
    return os << c.name;
}

// A Ref reads as empty once its object is destroyed, so this can be asked after the frame that
// removed the prop, when a raw pointer would dangle.
bool gone(const engine::Ref<engine::GameObject>& go) {
    return !go;
}

// A tyre whose object also carries a prop: the tyre is looked for first, so the prop is left whole.
void equipTyre(engine::GameObject& g) {
    g.addComponent<kit::BreakableProp>();
    auto* tire = g.addComponent<game::BurstTire>();
    tire->simpleVehicleController = g.addComponent<game::SimpleVehicle>();
}

// The object must still exist, which shows that the breakable prop beside the tyre was not broken,
// and its vehicle must have been switched off.
bool tyreBurst(const engine::Ref<engine::GameObject>& g) {
    return g && !g->getComponent<game::SimpleVehicle>()->isActive;
}

class PropHit : public ShotWorld, public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropHit, LayerDecidesTheReceiverAndTheMiss) {
    const PropCase& c = GetParam();
    // Centred at the camera's height of 1.6 and straight ahead on +Z, so the shot lands without
    // aiming. Held as a Ref because some cases destroy it.
    engine::Ref<engine::GameObject> prop = box("Prop", {0, 1.6f, 20}, {2, 2, 2}, c.layer);
    if (c.equip) c.equip(*prop);
    // Has to be alive before the shot, since the weapon's events are counted only while a record
    // exists.
    EventRecord record;
    settle();
    tapFire();
    ASSERT_EQ(record.shots, 1);
    EXPECT_EQ(record.misses, c.missed ? 1 : 0);
    if (c.damaged) {
        EXPECT_TRUE(c.damaged(prop));
    }
    // Holds for all the cases: whatever the layer or receiver, a prop takes one impact and one
    // mark.
    EXPECT_EQ(effects->impactCount(), 1u);
    EXPECT_EQ(effects->markCount(), 1u);
}

// On layer 0 a hit is a miss even when it breaks, topples or sets off the prop; the tyre is the
// exception. On layer 1 a hit is never a miss, not even on a bare box, while the bare walls on
// layers 10 and 20 are misses.
INSTANTIATE_TEST_SUITE_P(
    Layers, PropHit,
    ::testing::Values(
        PropCase{"ground", 0, nullptr, nullptr, true}, PropCase{"tyre", 0, equipTyre, tyreBurst, false},
        PropCase{"breakable_prop", 0, [](engine::GameObject& g) { g.addComponent<kit::BreakableProp>(); },
                 gone, true},
        PropCase{"falling_prop", 0,
                 [](engine::GameObject& g) {
                     g.addComponent<kit::FallingProp>();
                     // Starts kinematic so that it hangs still through the settling time; the hit
                     // must both mark the prop as fallen and hand the body back to physics.
                     g.addComponent<engine::Rigidbody>()->isKinematic = true;
                 },
                 [](const engine::Ref<engine::GameObject>& g) {
                     return g && g->getComponent<kit::FallingProp>()->fallen() &&
                            !g->getComponent<engine::Rigidbody>()->isKinematic;
                 },
                 true},
        PropCase{"land_mine", 0, [](engine::GameObject& g) { g.addComponent<kit::LandMine>(); }, gone, true},
        PropCase{"bottle_on_layer_1", 1, [](engine::GameObject& g) { g.addComponent<kit::BreakableProp>(); },
                 gone, false},
        PropCase{"bare_layer_1", 1, nullptr, nullptr, false},
        PropCase{"cover_wall_layer_10", 10, nullptr, nullptr, true},
        PropCase{"cover_wall_layer_20", 20, nullptr, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

class HitResolution : public ShotWorld {};

// The hit goes by the collider's tag. The first shot finds "Head" and rewrites it to "Flesh", so
// the second shot at the same spot is a body hit. With 300 points and 100 damage a shot, the deer
// goes to 200 and then to 100, and so is still there for the second.
TEST_F(HitResolution, HeadShotPlaysHeadShotRetagsAndTheSameColliderThenCountsAsBody) {
    engine::GameObject* d = deer({0, 0, 30}, 300.0f);
    auto* receiver = d->getComponent<game::TovanAnimalDamage>();
    EventRecord record;
    settle();
    aimAt(deerHeadPoint(d));
    engine::log::Capture log;
    tapFire();
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_FALSE(sounding(FX::BodyShot));
    EXPECT_TRUE(log.contains(" head hit"));
    EXPECT_TRUE(receiver->hitHeadShot);
    EXPECT_EQ(deerHead(d)->tag(), "Flesh");
    EXPECT_FLOAT_EQ(receiver->hitPoints, 200.0f);
    EXPECT_EQ(record.misses, 0);
    EXPECT_EQ(effects->markCount(), 0u) << "flesh takes no bullet mark";
    EXPECT_EQ(effects->impactCount(), 1u);

    seconds(1.2f);
    // The shot kicked the camera, and this rig's gun rides on it: aim again.
    aimAt(deerHeadPoint(d));
    // A fresh capture, because the first one already holds the head hit line that must not appear
    // for this shot.
    engine::log::Capture second;
    tapFire();
    EXPECT_TRUE(second.contains(" body hit"));
    EXPECT_FALSE(second.contains(" head hit"));
    EXPECT_TRUE(sounding(FX::BodyShot));
    EXPECT_TRUE(receiver->hitHeadShot) << "once a head shot, always";
    EXPECT_FLOAT_EQ(receiver->hitPoints, 100.0f);
}

// The deer has its default 100 points and the gun does 100 damage, so one body shot takes it to
// exactly 0.
TEST_F(HitResolution, BodyShotOnAnAnimalIsNoHeadShot) {
    engine::GameObject* d = deer({0, 0, 30});
    settle();
    aimAt(deerBodyPoint(d));
    engine::log::Capture log;
    tapFire();
    EXPECT_TRUE(log.contains(" body hit"));
    EXPECT_TRUE(sounding(FX::BodyShot));
    auto* receiver = d->getComponent<game::TovanAnimalDamage>();
    EXPECT_FALSE(receiver->hitHeadShot);
    EXPECT_FLOAT_EQ(receiver->hitPoints, 0.0f);
}

// Layer 15 and the tag "Head" are not enough: the head sound, log line and retag all need a damage
// receiver. The shot is still no miss.
TEST_F(HitResolution, AHeadColliderWithoutAReceiverDoesNothing) {
    engine::GameObject* head = box("LoneHead", {0, 1.6f, 20}, {0.5f, 0.5f, 0.5f}, 15, "Head");
    EventRecord record;
    settle();
    engine::log::Capture log;
    tapFire();
    EXPECT_EQ(record.shots, 1);
    EXPECT_EQ(record.misses, 0);
    EXPECT_FALSE(log.contains(" head hit"));
    EXPECT_FALSE(sounding(FX::HeadShot));
    EXPECT_EQ(head->tag(), "Head") << "no receiver, no retag";
}

TEST_F(HitResolution, PeopleSoundTheHitWithoutBannerOrMiss) {
    engine::GameObject* man = box("Man", {0, 1.6f, 20}, {0.6f, 1.8f, 0.6f}, 30, "Flesh");
    // The body box spans heights 0.7 to 2.5 and the head 2.65 to 2.95, so a shot aimed at 2.8 can
    // reach only the head. The receiver sits on the parent, not on the collider that is struck.
    engine::GameObject* head = box("ManHead", {0, 2.8f, 20}, {0.3f, 0.3f, 0.3f}, 30, "Head");
    head->transform().setParent(&man->transform());
    auto* receiver = man->addComponent<game::TovanCharacterDamage>();
    EventRecord record;
    settle();
    aimAt({0, 2.8f, 20});
    engine::log::Capture log;
    tapFire();
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_TRUE(receiver->hitHeadShot);
    EXPECT_EQ(head->tag(), "Flesh");
    EXPECT_FLOAT_EQ(receiver->hitPoints, 0.0f);
    EXPECT_FALSE(log.contains("head hit")) << "no banner for people";
    EXPECT_FALSE(log.contains("ShotCounts"));
    EXPECT_EQ(record.misses, 0);
}

// The zone on the struck part scales the damage before it reaches the health on another object:
// 100 times 0.5 is 50, so 250 drops to 200.
TEST_F(HitResolution, CombatNpcPartFeedsTheKitHealthAndItsZone) {
    engine::GameObject* npc = world.createObject("Npc");
    auto* health = npc->addComponent<kit::CharacterHealth>();
    health->hitPoints = 250.0f;
    engine::GameObject* chest = box("Chest", {0, 1.6f, 20}, {1, 1, 1}, 13, "Flesh");
    auto* zone = chest->addComponent<kit::HitZone>();
    zone->characterHealth = health;
    zone->damageMultiplier = 0.5f;
    EventRecord record;
    settle();
    tapFire();
    EXPECT_FLOAT_EQ(health->hitPoints, 200.0f);
    EXPECT_EQ(record.misses, 0);
}

// The aimed line falls 2.6 over 10 units of distance. It crosses the water first, then meets the
// crate's near face at z 9 at a height of about -0.74, inside the crate's -1.5 to -0.5.
TEST_F(HitResolution, WaterLetsTheShotThroughAndTheSecondHitDamagesWithoutAnImpact) {
    box("Lake", {0, 0, 10}, {20, 0.1f, 20}, game::WeaponBehavior::kWaterLayer, "Water");
    engine::Ref<engine::GameObject> crate = box("SunkenCrate", {0, -1.0f, 10}, {2, 1, 2}, 1);
    crate->addComponent<kit::BreakableProp>();
    EventRecord record;
    settle();
    aimAt({0, -1.0f, 10});
    tapFire();
    EXPECT_FALSE(crate) << "broken by the second hit";
    EXPECT_EQ(effects->impactCount(), 1u) << "only the splash";
    EXPECT_EQ(record.misses, 0) << "the shot struck something below the surface";

    // With the crate gone, the same line would reach the bed's top at -2.9 near z 17, still within
    // the bed's 0 to 20. Layer 0 below the surface counts as a miss, where layer 1 did not.
    box("LakeBed", {0, -3.0f, 10}, {20, 0.2f, 20}, 0);
    seconds(1.0f);
    tapFire();
    EXPECT_EQ(record.misses, 1) << "into the lake bed: scenery";
}

// Nothing lies under the lake here, so striking the water alone does not save the shot from being
// a miss.
TEST_F(HitResolution, AShotIntoOpenWaterIsAMiss) {
    box("Lake", {0, 0, 10}, {20, 0.1f, 20}, game::WeaponBehavior::kWaterLayer, "Water");
    EventRecord record;
    settle();
    aimAt({0, 0, 10});
    tapFire();
    EXPECT_EQ(record.misses, 1);
}

TEST_F(HitResolution, PushesAFallingBodyAlongTheShot) {
    engine::GameObject* can = box("Can", {0, 1.6f, 15}, {0.5f, 0.5f, 0.5f}, 0);
    auto* body = can->addComponent<engine::Rigidbody>();
    body->useGravity = false;
    // The table top is at height 1.0 and the crate's underside starts at 1.05, so the crate drops
    // a little and comes to rest while the world settles. Its body keeps gravity on, which is what
    // lets the shot push it.
    box("Table", {3, 0.5f, 15}, {2, 1, 2}, 0);
    engine::GameObject* crate = box("Crate", {3, 1.3f, 15}, {0.5f, 0.5f, 0.5f}, 0);
    auto* falling = crate->addComponent<engine::Rigidbody>();
    settle();
    tapFire();
    EXPECT_FLOAT_EQ(body->velocity().z, 0.0f) << "a body without gravity is not pushed";
    aimAt(crate->transform().position());
    seconds(0.6f);
    // Read just before the shot and subtracted, so that leftover motion from settling is not taken
    // for the push.
    const float zBefore = falling->velocity().z;
    tapFire();
    EXPECT_GT(falling->velocity().z - zBefore, 1.0f);
}

// Five projectiles all hit and all do damage, 10000 less 5 times 100 being 9500; the limit of
// three applies to the impact effects alone.
TEST_F(HitResolution, FleshImpactsStopAtThreePerShot) {
    gun->projectileCount = 5;
    engine::GameObject* d = deer({0, 0, 30}, 10000.0f);
    settle();
    aimAt(deerBodyPoint(d));
    tapFire();
    EXPECT_EQ(gun->hitCount, 5);
    EXPECT_EQ(effects->impactCount(), 3u);
    EXPECT_FLOAT_EQ(d->getComponent<game::TovanAnimalDamage>()->hitPoints, 9500.0f);
}

// A trigger still stops the shot and gets its impact, but leaves no mark.
TEST_F(HitResolution, TriggersTakeNoBulletMark) {
    engine::GameObject* zone = box("Zone", {0, 1.6f, 20}, {2, 2, 2}, 0);
    zone->getComponent<engine::BoxCollider>()->isTrigger = true;
    settle();
    tapFire();
    EXPECT_EQ(effects->impactCount(), 1u);
    EXPECT_EQ(effects->markCount(), 0u);
}

// The bullet-time camera's offer: a stand-in for the level controller's decision.
struct Offer {
    static inline bool answer = false;
    static inline int calls = 0;
    static inline float damage = 0;
    static inline engine::GameObject* bullet = nullptr;
    static inline bool isPlayer = false;
    static bool decide(kit::HitEffects*, game::WeaponBehavior*, engine::RaycastHit, engine::GameObject* b,
                       float d, engine::Vec3, engine::Vec3, engine::Transform*, bool player, bool) {
        ++calls;
        damage = d;
        bullet = b;
        isPlayer = player;
        return answer;
    }
};

class BulletTimeOffer : public ShotWorld {
protected:
    // Clears the counters left by an earlier test, as static members outlive the fixture.
    BulletTimeOffer() {
        Offer::calls = 0;
        Offer::bullet = nullptr;
        bulletObj = world.createObject("Bullet");
        target = deer({0, 0, 30});
    }
    // The event outlives the fixture, so a handler left behind would answer shots in later tests.
    // This also covers a test that ends early.
    ~BulletTimeOffer() override { game::WeaponBehavior::BulletTimeEffect.remove(&Offer::decide); }

    // Aims after settling, so that the camera is turned just before the shot. It uses the current
    // target, which a test may swap first.
    void shootBody() {
        settle();
        aimAt(deerBodyPoint(target));
        tapFire();
    }
    float hitPoints() const { return target->getComponent<game::TovanAnimalDamage>()->hitPoints; }

    engine::GameObject* bulletObj = nullptr;
    engine::GameObject* target = nullptr;
};

// Once the handler says yes, the normal hit is skipped: the deer keeps its 100 points, no body
// sound or log line follows, and the gun is left in bullet time. The handler is given the full
// damage of 100 to apply later.
TEST_F(BulletTimeOffer, AcceptedOfferTakesTheShotOver) {
    gun->bulletSlowMotion = &bulletObj->transform();
    Offer::answer = true;
    game::WeaponBehavior::BulletTimeEffect.add(&Offer::decide);
    engine::log::Capture log;
    shootBody();
    EXPECT_EQ(Offer::calls, 1);
    EXPECT_EQ(Offer::bullet, bulletObj);
    EXPECT_FLOAT_EQ(Offer::damage, 100.0f);
    EXPECT_TRUE(Offer::isPlayer);
    EXPECT_TRUE(gun->isBulletTime);
    EXPECT_FLOAT_EQ(hitPoints(), 100.0f) << "the bullet applies the damage when it arrives";
    EXPECT_FALSE(sounding(FX::BodyShot));
    EXPECT_FALSE(log.contains("body hit"));
    EXPECT_EQ(deerBody(target)->tag(), "Flesh");
}

// Whether the offer is refused or never made, the hit must resolve as usual: 300 less 100 leaves
// 200. An offer needs a bullet object, a subscriber and an animal that has not exploded; taking
// away one of them gives zero calls.
TEST_F(BulletTimeOffer, DeclinedMissingOrRefusedOffersLeaveTheHitToResolution) {
    struct Case {
        const char* name;
        bool bullet, subscriber, exploded;
        int offers;
    };
    for (const Case c :
         {Case{"declined", true, true, false, 1}, Case{"no bullet object", false, true, false, 0},
          Case{"no subscriber", true, false, false, 0}, Case{"exploded animal", true, true, true, 0}}) {
        SCOPED_TRACE(c.name);
        Offer::calls = 0;
        Offer::answer = false;
        gun->bulletSlowMotion = c.bullet ? &bulletObj->transform() : nullptr;
        if (c.subscriber) game::WeaponBehavior::BulletTimeEffect.add(&Offer::decide);
        auto* d = deer({0, 0, 30}, 300.0f);
        d->getComponent<game::AnimalBehaviour>()->isExploded = c.exploded;
        // The previous deer stands on the same spot and would take the bullet, so it is switched
        // off before the new one becomes the target.
        target->setActive(false);
        target = d;
        shootBody();
        EXPECT_EQ(Offer::calls, c.offers);
        EXPECT_FALSE(gun->isBulletTime);
        EXPECT_FLOAT_EQ(hitPoints(), 200.0f);
        EXPECT_TRUE(sounding(FX::BodyShot));
        // Unsubscribes inside the loop, or the next round would start with the handler still
        // attached and the no-subscriber case would prove nothing.
        game::WeaponBehavior::BulletTimeEffect.remove(&Offer::decide);
        seconds(1.0f);
    }
}

// Bullet object, subscriber and a willing answer are all present, so the zero calls can only come
// from the target being a person. The deer is switched off to clear the line of fire.
TEST_F(BulletTimeOffer, PeopleAreNeverOffered) {
    gun->bulletSlowMotion = &bulletObj->transform();
    Offer::answer = true;
    game::WeaponBehavior::BulletTimeEffect.add(&Offer::decide);
    target->setActive(false);
    engine::GameObject* man = box("Man", {0, 1.6f, 20}, {0.6f, 1.8f, 0.6f}, 30, "Flesh");
    man->addComponent<game::TovanCharacterDamage>();
    settle();
    tapFire();
    EXPECT_EQ(Offer::calls, 0);
    EXPECT_FLOAT_EQ(man->getComponent<game::TovanCharacterDamage>()->hitPoints, 0.0f);
}

}  // namespace
}  // namespace shot_test
