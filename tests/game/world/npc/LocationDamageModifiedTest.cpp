/*
 * Checks what happens when an NPC's body part is hit: the damage and sounds per zone, the death
 * event, the log line for a part with no NPC, the collisions with fallen bodies and the offer of a
 * kill to the bullet-time camera. Most tests call ApplyDamage on a zone through hitZone(), while
 * two fire the real gun with aimAt() and tapFire(). The death and bullet-time events are static,
 * so a listener added here has to be removed before the next test.
 */
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/npc/AI.h"
#include "game/world/npc/LocationDamageModified.h"
#include "game/world/npc/NpcWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/CharacterHealth.h"

namespace npc_test {
namespace {

using FX = game::SoundManager::FX;

// Counts the kit's died events while it lives.
struct DeathCount {
    // The count is static because the event calls a plain function, so it is zeroed here for each
    // new listener. Two of these alive at once would share and double the count.
    DeathCount() {
        count = 0;
        kit::CharacterHealth::OnCharacterDied.add(&DeathCount::died);
    }
    ~DeathCount() { kit::CharacterHealth::OnCharacterDied.remove(&DeathCount::died); }
    static void died() { ++count; }
    static inline int count = 0;
};

class NpcZones : public NpcWorld {
protected:
    // Too short-sighted to notice the player, so it stands still to be shot.
    engine::GameObject* target(const engine::Vec3& position,
                               const std::string& prefab = "prefabs/npc/CombatNpc", int layer = 13) {
        return npc(position, 180.0f, R"("attackRange": 5)", prefab, layer);
    }
    // A hit that is not the player's is passed as an explosion, so the last two flags are
    // opposites.
    void hitZone(engine::GameObject* part, float damage, bool isPlayer) {
        zone(part)->ApplyDamage(damage, {0, 0, 1}, camera->transform().position(), &player->transform(),
                                isPlayer, !isPlayer);
    }
};

TEST_F(NpcZones, APlayersHitSoundsByZoneAndAnExplosionSoundsNothing) {
    struct Case {
        const char* name;
        bool head;
        bool isPlayer;
        bool headSound, bodySound;
    };
    // Both zones take the full 30 from 100, leaving 70, so the head differs here in its sound and
    // not in its damage.
    for (const Case c : {Case{"head", true, true, true, false}, Case{"body", false, true, false, true},
                         Case{"blast on the body", false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* soldier = target({0, 0, 20});
        hitZone(c.head ? headZone(soldier) : bodyZone(soldier), 30.0f, c.isPlayer);
        frame();
        EXPECT_FLOAT_EQ(health(soldier)->hitPoints, 70.0f);
        EXPECT_EQ(sounding(FX::HeadShot), c.headSound);
        EXPECT_EQ(sounding(FX::BodyShot), c.bodySound);
        soldier->setActive(false);
        // Lets the sound of this case end, or sounding() could still find it in the next one.
        seconds(2.0f);
    }
}

TEST_F(NpcZones, AHeadShotThroughTheGunKillsOnceAndTheCorpseIgnoresHits) {
    DeathCount deaths;
    engine::GameObject* soldier = target({0, 0, 20});
    // The shot goes through the gun here, so aim and weapon must be steady before firing.
    settle();
    aimAt(headZone(soldier)->transform().position());
    tapFire();
    EXPECT_FLOAT_EQ(health(soldier)->hitPoints, 0.0f);
    EXPECT_EQ(deaths.count, 1);
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_EQ(headZone(soldier)->tag(), "Flesh") << "retagged after the head test";
    EXPECT_FALSE(ai(soldier)->enabled()) << "the zones now read a dead NPC";
    EXPECT_FALSE(ai(soldier)->isSequenceRunning("StandWatch"));

    // Waits out the sounds of the kill, so that a body sound after the next hit could come from
    // that hit alone.
    seconds(2.0f);
    hitZone(bodyZone(soldier), 30.0f, true);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(health(soldier)->hitPoints, 0.0f);
    EXPECT_EQ(deaths.count, 1) << "no second death";
    EXPECT_FALSE(sounding(FX::BodyShot));
}

TEST_F(NpcZones, OnlyNpcsOffLayer23AreCounted) {
    struct Case {
        const char* prefab;
        int layer;
        int deaths;
    };
    // The same blow kills both NPCs, but the death of the one on layer 23 must not raise the
    // event.
    for (const Case c : {Case{"prefabs/npc/CombatNpc", 13, 1}, Case{"prefabs/npc/CombatNpcWorker", 23, 0}}) {
        SCOPED_TRACE(c.prefab);
        DeathCount deaths;
        engine::GameObject* soldier = target({0, 0, 20}, c.prefab, c.layer);
        EXPECT_EQ(headZone(soldier)->layer(), c.layer);
        // 150 is more than the 100 hit points, so one hit is enough to kill.
        hitZone(bodyZone(soldier), 150.0f, true);
        EXPECT_TRUE(health(soldier)->dead());
        EXPECT_EQ(deaths.count, c.deaths);
        soldier->setActive(false);
    }
}

TEST_F(NpcZones, APartWithoutItsNpcLogsAndDropsTheHit) {
    engine::GameObject* stray = box("StrayPart", {0, 1, 20}, {1, 1, 1}, 13, "Flesh");
    // The box has no AI on it or above it, which leaves the part with no NPC to report to.
    auto* part = stray->addComponent<game::LocationDamageModified>();
    engine::log::Capture log;
    part->ApplyDamage(50.0f, {0, 0, 1}, {0, 0, 0}, nullptr, true, false);
    frame();
    EXPECT_TRUE(log.contains("NPC body part hit without reference to its main AI script component"));
    EXPECT_FALSE(sounding(FX::BodyShot));
}

TEST_F(NpcZones, ALivingNpcStopsCollidingWithAFallenBodyButNotWithTheLiving) {
    engine::GameObject* living = target({0, 0, 20});
    engine::GameObject* other = target({3, 0, 20});
    auto* own = bodyZone(living)->getComponent<engine::Collider>();
    auto* theirs = bodyZone(other)->getComponent<engine::Collider>();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::of(world);
    // The contact is built by hand and passed straight to onCollisionEnter, so no bodies need to
    // be moved into each other.
    const engine::Collision touch{theirs, &theirs->gameObject()};

    zone(bodyZone(living))->onCollisionEnter(touch);
    EXPECT_FALSE(physics->isCollisionIgnored(*own, *theirs)) << "both alive";

    // A hit of 100 takes all the hit points of the other NPC. The same contact is then reported
    // again, and now the pair must be ignored.
    hitZone(headZone(other), 100.0f, true);
    zone(bodyZone(living))->onCollisionEnter(touch);
    EXPECT_TRUE(physics->isCollisionIgnored(*own, *theirs));
}

// Stands in for the bullet-time camera: takes every shot it is offered.
struct TakeEveryShot {
    // Returning true accepts the shot; the arguments are not looked at, so whether an offer is
    // made rests with the weapon.
    static bool decide(kit::HitEffects*, game::WeaponBehavior*, engine::RaycastHit, engine::GameObject*,
                       float, engine::Vec3, engine::Vec3, engine::Transform*, bool, bool) {
        ++offers;
        return true;
    }
    static inline int offers = 0;
};

TEST_F(NpcZones, OnlyLayer13OffersTheKillToTheBulletTimeCamera) {
    struct Case {
        const char* prefab;
        int layer;
        int offers;
        float hitPointsLeft;
    };
    // The gun gets a bullet object here, which the fixture's other tests do without.
    gun->bulletSlowMotion = &world.createObject("Bullet")->transform();
    game::WeaponBehavior::BulletTimeEffect.add(&TakeEveryShot::decide);
    settle();
    // The worker gets no offer and dies from the shot itself, from 100 to 0. The other NPC gets
    // one offer and, as it is accepted, keeps its 100.
    for (const Case c :
         {Case{"prefabs/npc/CombatNpcWorker", 23, 0, 0.0f}, Case{"prefabs/npc/CombatNpc", 13, 1, 100.0f}}) {
        SCOPED_TRACE(c.prefab);
        TakeEveryShot::offers = 0;
        engine::GameObject* soldier = target({0, 0, 20}, c.prefab, c.layer);
        aimAt(bodyZone(soldier)->transform().position());
        tapFire();
        EXPECT_EQ(TakeEveryShot::offers, c.offers);
        EXPECT_FLOAT_EQ(health(soldier)->hitPoints, c.hitPointsLeft)
            << "an accepted offer leaves the damage to the bullet";
        soldier->setActive(false);
        seconds(1.5f);
    }
    // The event outlives the test, and a handler left on it would go on taking shots in later
    // tests.
    game::WeaponBehavior::BulletTimeEffect.remove(&TakeEveryShot::decide);
}

}  // namespace
}  // namespace npc_test
