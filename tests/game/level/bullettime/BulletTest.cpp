/*
 * Follows the bullet that takes over a final shot, from the slowed flight to the damage it applies
 * at the landing. The flight tests go the whole way through the gun: build the level, place a
 * deer, shoot, then step frames in game time until the clip or the bullet reaches a state. The
 * contact tests skip the flight, arm the bullet by hand through SetAttributes and call its contact
 * handlers directly, so tag, trigger flag and repetition can be varied one at a time. The last
 * test runs the same arming and hit on clones of the bullet against a stag prefab, whose rig
 * differs from that of the plain deer.
 */
#include "game/level/bullettime/BulletTimeWorld.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/level/bullettime/Bullet.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/HitEffects.h"

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

namespace bullet_time_test {
namespace {

using FX = game::SoundManager::FX;

class BulletFlight : public BulletTimeWorld {
protected:
    // Gives -1 when the clip has no such state, so a wait such as clipTime() > 0.06 stays false
    // and ends as a failed wait at the time limit instead of passing by accident.
    double clipTime() {
        engine::AnimationState* s = bulletObj->getComponent<engine::Animation>()->state("BulletTimeFlight");
        return s ? s->time() : -1.0;
    }
    bool deerDead(engine::GameObject* deer) {
        return deer->getComponent<game::TovanAnimalDamage>()->hitPoints <= 0.0f;
    }
};

// Walks one flight in order, so the waits must keep their sequence: each one starts from where the
// last one stopped. The expected time scale is 0.4 from the first frame, 0.6 late in the clip and
// 1.0 once the camera has separated, which comes before the hit.
TEST_F(BulletFlight, TheClipSlowsTimeAndTimeIsBackToNormalBeforeTheCameraStops) {
    build(0);
    engine::GameObject* deer = deerAt(25.0f);
    shootAt(bodyPoint(deer));
    ASSERT_TRUE(gun->isBulletTime);

    EXPECT_FLOAT_EQ(world.clock().timeScale(), 0.4f);
    EXPECT_TRUE(bullet->bulletMesh->activeSelf())
        << "the bullet is in the picture from the flight's first frame";
    // The waits read the clip's own time, not the clock, so the checks stay tied to the moments of
    // the animation whatever the time scale is.
    ASSERT_TRUE(untilGameTime([&] { return clipTime() > 0.06; }));
    EXPECT_TRUE(bullet->bulletTailObject->activeSelf());
    EXPECT_TRUE(sounding(FX::SlowMo));

    // Two waits bracket the end part: it is still off just past 0.55 of clip time and on just past
    // 1.25, while the middle part is already on at the first.
    ASSERT_TRUE(untilGameTime([&] { return clipTime() > 0.55; }));
    EXPECT_TRUE(bullet->middlePart_Particle->activeSelf());
    EXPECT_FALSE(bullet->endPart_Particle->activeSelf());
    ASSERT_TRUE(untilGameTime([&] { return clipTime() > 1.25; }));
    EXPECT_TRUE(bullet->endPart_Particle->activeSelf());
    EXPECT_FLOAT_EQ(world.clock().timeScale(), 0.4f);
    // The scale rises from 0.4 to 0.6 somewhere between clip times 1.25 and 2.45. The deer must
    // still be alive here, because the damage belongs to the landing and not to the shot.
    ASSERT_TRUE(untilGameTime([&] { return clipTime() > 2.45; }));
    EXPECT_FLOAT_EQ(world.clock().timeScale(), 0.6f);
    EXPECT_FALSE(deerDead(deer));
    EXPECT_GT(bullet->distance, bullet->camStopDistance);

    ASSERT_TRUE(untilGameTime([&] { return bullet->isCamSeparated; }));
    EXPECT_FLOAT_EQ(world.clock().timeScale(), 1.0f) << "no clip event fires once the camera stops";
    EXPECT_FALSE(bulletObj->getComponent<engine::Animation>()->isPlaying());
    engine::Transform& cam = bullet->cam->transform();
    EXPECT_EQ(cam.parent(), nullptr);
    // The offset runs from the bullet to the camera, so a z of about +10 means that the camera
    // stands ahead of the bullet, which still has to fly past it. The next check takes z out and
    // allows half a unit sideways or up.
    const engine::Vec3 offset = cam.position() - bulletObj->transform().position();
    EXPECT_NEAR(offset.z, 10.0f, 1.0f) << "the bullet flies on after the camera stopped";
    EXPECT_LT(glm::length(offset - engine::Vec3(0, 0, offset.z)), 0.5f);
    // A dot product of two unit vectors above 0.999 means an angle below about 2.6 degrees, so the
    // stopped camera has to look almost exactly at the hit point.
    const engine::Vec3 toHit = glm::normalize(bullet->hit.point - cam.position());
    EXPECT_GT(glm::dot(cam.forward(), toHit), 0.999f);
    EXPECT_TRUE(bullet->cam->enabled());

    // The limit is 2 game seconds here instead of the default 30, so a bullet that hangs after the
    // camera has separated fails the test quickly.
    ASSERT_TRUE(untilGameTime([&] { return bullet->isTargetHit; }, 2.0));
    EXPECT_TRUE(deerDead(deer));
    EXPECT_FLOAT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_EQ(level->killCount, 1);
}

TEST_F(BulletFlight, ABodyHitKillsShowsTheBodyBannerAndRetiresBothCapsules) {
    build(0);
    engine::GameObject* deer = deerAt(30.0f);
    shootAt(bodyPoint(deer));
    ASSERT_TRUE(gun->isBulletTime);
    // The capture opens after the shot and before the landing, so the lines looked for below come
    // from the flight or the hit and not from the setup.
    engine::log::Capture log;
    ASSERT_TRUE(untilGameTime([&] { return bullet->isTargetHit; }));

    EXPECT_TRUE(log.contains("Bullet => TargetHit () "));
    EXPECT_TRUE(log.contains(" final hit"));
    EXPECT_TRUE(deerDead(deer));
    EXPECT_FALSE(deer->getComponent<game::TovanAnimalDamage>()->hitHeadShot);
    EXPECT_TRUE(bodyShotBanner->activeSelf());
    EXPECT_FALSE(headShotBanner->activeSelf());
    EXPECT_TRUE(sounding(FX::BodyShot));
    EXPECT_EQ(bullet->body.get(), deer);
    EXPECT_EQ(bullet->head.get(), head(deer));
    EXPECT_EQ(bullet->targetAnimal.get(), deer->getComponent<game::TovanAnimalDamage>());
    // The deer's root carries the body capsule and its head object the other one. Both have to
    // leave their layer for layer 0 and be switched off, whichever of the two was struck.
    for (engine::GameObject* part : {deer, head(deer)}) {
        EXPECT_EQ(part->layer(), 0) << part->name();
        EXPECT_FALSE(part->getComponent<engine::CapsuleCollider>()->enabled()) << part->name();
    }
    EXPECT_FALSE(bullet->bulletMesh->activeSelf());
    EXPECT_FALSE(bullet->bulletTailObject->activeSelf());
    EXPECT_GT(effects->impactCount(), 1u) << "the impact at the landing, beside the shot's own";

    // The reference is taken while the mesh's first child still exists and turns false once that
    // object is destroyed. The two waits, 2.8 and then 0.4 game seconds, look at it shortly before
    // and shortly after the three-second mark, at about 2.8 and 3.2.
    engine::Ref<engine::GameObject> casing(&bullet->bulletMesh->transform().child(0)->gameObject());
    gameSeconds(2.8);
    EXPECT_TRUE(casing);
    gameSeconds(0.4);
    EXPECT_FALSE(casing) << "the bullet's meshes are cleaned up three seconds after the hit";
}

TEST_F(BulletFlight, AHeadHitSetsTheHeadShotAndShowsTheHeadBanner) {
    build(0);
    engine::GameObject* deer = deerAt(30.0f);
    shootAt(headPoint(deer));
    ASSERT_TRUE(gun->isBulletTime);
    ASSERT_TRUE(untilGameTime([&] { return bullet->isTargetHit; }));

    // The head path differs from the body path in the hitHeadShot flag, the banner, the sound and
    // the counter, while the bullet still has to resolve both the head and the body object.
    EXPECT_TRUE(deerDead(deer));
    EXPECT_TRUE(deer->getComponent<game::TovanAnimalDamage>()->hitHeadShot);
    EXPECT_TRUE(headShotBanner->activeSelf());
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_EQ(gpm->outcome().headShotCount, 1);
    EXPECT_EQ(bullet->head.get(), head(deer));
    EXPECT_EQ(bullet->body.get(), deer) << "the body capsule on the root, above the rig";
    EXPECT_EQ(head(deer)->tag(), "Head") << "the bullet does not retag";
}

// Contacts made by hand on an armed bullet whose shot struck a tough deer's body.
class BulletContact : public BulletTimeWorld {
protected:
    // No shot is fired here: the bullet, which build leaves inactive, is switched on and given a
    // hit on the deer's body capsule. With 300 hit points against a damage of 100, one hit leaves
    // 200 and a second would leave 100, so a hit applied twice shows in the number and the deer
    // survives the first.
    void SetUp() override {
        build(0);
        deer = deerAt(30.0f);
        receiver = deer->getComponent<game::TovanAnimalDamage>();
        receiver->hitPoints = 300.0f;
        bulletObj->setActive(true);
        engine::RaycastHit hit;
        hit.collider = deer->getComponent<engine::CapsuleCollider>();
        hit.object = deer;
        hit.point = bodyPoint(deer);
        bullet->SetAttributes(effects, hit, 100.0f, {0, 0, 1}, camera->transform().position(),
                              &gunObj->transform(), true, false);
    }
    // The touched object is separate from the deer and sits wherever createObject puts it. Its
    // position plays no part, because the tests pass its collider straight to the handlers without
    // running a frame.
    engine::Collider* toucher(const std::string& tag, bool trigger) {
        engine::GameObject* go = world.createObject("Toucher_" + tag);
        go->setTag(tag);
        auto* c = go->addComponent<engine::SphereCollider>();
        c->isTrigger = trigger;
        return c;
    }
    void collide(engine::Collider* c) {
        engine::Collision collision;
        collision.collider = c;
        collision.gameObject = &c->gameObject();
        bullet->onCollisionEnter(collision);
    }

    engine::GameObject* deer = nullptr;
    game::TovanAnimalDamage* receiver = nullptr;
};

// As triggers, the tags Flesh, Head and Drone count as a hit; as solid collisions, Head and Drone
// are ignored and Flesh counts. An untagged trigger does nothing.
TEST_F(BulletContact, FleshHeadAndDroneTriggersAndFleshCollisionsApplyTheHitOnce) {
    struct Case {
        const char* tag;
        bool trigger;
        bool hits;
    };
    for (const Case& c : {Case{"Untagged", true, false}, Case{"Head", false, false},
                          Case{"Drone", false, false}, Case{"Flesh", true, true}, Case{"Head", true, true},
                          Case{"Drone", true, true}, Case{"Flesh", false, true}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " collision"));
        // One bullet and one deer serve all the cases, so the state of the previous case is put
        // back first. With isTargetHit left true, the cases after the first accepted contact would
        // apply nothing.
        receiver->hitPoints = 300.0f;
        bullet->isTargetHit = false;
        bullet->isDestroyMe = false;
        bullet->target = nullptr;
        engine::Collider* other = toucher(c.tag, c.trigger);
        if (c.trigger) {
            bullet->onTriggerEnter(*other);
        } else {
            collide(other);
        }
        EXPECT_EQ(bullet->isTargetHit, c.hits);
        // The damage goes to the deer the bullet was armed with and not to the object touched: 300
        // - 100 = 200 after an accepted contact, and an unchanged 300 after an ignored one.
        EXPECT_FLOAT_EQ(receiver->hitPoints, c.hits ? 200.0f : 300.0f);
        EXPECT_EQ(bullet->target.get(), c.hits ? other : nullptr);
    }
}

// Applying the hit and remembering the contact are separate: the second contact replaces target,
// but the hit points stay at 200 and the body shot is counted once, although the second collider
// is tagged Head.
TEST_F(BulletContact, ALaterContactIsRememberedButAppliesNothing) {
    bullet->onTriggerEnter(*toucher("Flesh", true));
    ASSERT_FLOAT_EQ(receiver->hitPoints, 200.0f);
    engine::Collider* second = toucher("Head", true);
    bullet->onTriggerEnter(*second);
    EXPECT_FLOAT_EQ(receiver->hitPoints, 200.0f);
    EXPECT_EQ(bullet->target.get(), second);
    EXPECT_EQ(gpm->outcome().bodyShotCount, 1);
}

TEST_F(BulletContact, DestroyedBeforeAnyContactAppliesNothing) {
    int destroyed = 0;
    static int* counter = nullptr;
    counter = &destroyed;
    // A lambda without captures converts to a plain function pointer, which lets remove name the
    // same handler that add received. It cannot capture the local count, so it reaches it through
    // the static pointer. The event is static as well, so the handler has to go before that local
    // does.
    void (*onDestroyed)() = [] { ++*counter; };
    game::Bullet::OnBulletDestroy_Event.add(onDestroyed);
    engine::log::Capture log;
    world.destroy(bulletObj);
    frame();
    game::Bullet::OnBulletDestroy_Event.remove(onDestroyed);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.contains("Bullet Destroyed False"));
    EXPECT_FLOAT_EQ(receiver->hitPoints, 300.0f);
}

// Both the target and the collider are null here. The hit must still mark itself done, hide the
// mesh and the tail and clean up after three seconds, but leave the hit points and both shot
// counters alone.
TEST_F(BulletContact, AHitWithoutATargetStillHidesAndCleansUp) {
    bullet->targetEnemy = nullptr;
    engine::Ref<engine::GameObject> casing(&bullet->bulletMesh->transform().child(0)->gameObject());
    bullet->TargetHit(nullptr);
    EXPECT_TRUE(bullet->isTargetHit);
    EXPECT_FALSE(bullet->bulletMesh->activeSelf());
    EXPECT_FALSE(bullet->bulletTailObject->activeSelf());
    EXPECT_FLOAT_EQ(receiver->hitPoints, 300.0f);
    EXPECT_EQ(gpm->outcome().bodyShotCount + gpm->outcome().headShotCount, 0);
    gameSeconds(3.2);
    EXPECT_FALSE(casing);
}

}  // namespace
}  // namespace bullet_time_test

namespace bullet_time_test {
namespace {

// The shipped animals keep the body capsule on the root and the only other capsule, the head, deep
// inside the rig that is the root's first child.
class ShippedAnimalHit : public BulletTimeWorld {};

TEST_F(ShippedAnimalHit, TheBulletFindsHeadAndBodyOfAShippedStag) {
    build(0);
    for (const bool onHead : {false, true}) {
        SCOPED_TRACE(onHead ? "head hit" : "body hit");
        engine::GameObject* stag =
            engine::SceneLoader::instantiatePrefab(world, "prefabs/animals/RedStag", &level->transform());
        ASSERT_NE(stag, nullptr);
        stag->transform().setPosition({0, 0, 40});
        frame();
        auto* bodyCapsule = stag->getComponent<engine::CapsuleCollider>();
        ASSERT_NE(bodyCapsule, nullptr);
        // The search starts at the root's first child, because from the root it could return the
        // body capsule, which sits on the root itself.
        auto* headCapsule =
            stag->transform().child(0)->gameObject().getComponentInChildren<engine::CapsuleCollider>();
        ASSERT_NE(headCapsule, nullptr);
        ASSERT_EQ(headCapsule->gameObject().tag(), "Head");

        // Each pass arms its own clone, since a hit marks the bullet as done and hides its parts.
        // The original is inactive, so the clone has to be switched on.
        engine::GameObject* flying = world.instantiate(*bulletObj, &holder->transform());
        flying->setActive(true);
        auto* b = flying->getComponent<game::Bullet>();
        engine::RaycastHit hit;
        hit.collider = onHead ? static_cast<engine::Collider*>(headCapsule) : bodyCapsule;
        hit.point = hit.collider->transform().position();
        // A damage of 1000 is meant to kill with either hit, and the check below wants the hit
        // points at exactly 0 and not below it.
        b->SetAttributes(effects, hit, 1000.0f, {0, 0, 1}, camera->transform().position(),
                         &gunObj->transform(), true, false);
        b->TargetHit(hit.collider.get());

        EXPECT_EQ(b->head.get(), &headCapsule->gameObject());
        EXPECT_EQ(b->body.get(), stag);
        EXPECT_EQ(stag->getComponent<game::TovanAnimalDamage>()->hitPoints, 0.0f);
        EXPECT_EQ(stag->getComponent<game::TovanAnimalDamage>()->hitHeadShot, onHead);
        EXPECT_FALSE(bodyCapsule->enabled());
        EXPECT_FALSE(headCapsule->enabled());
    }
}

}  // namespace
}  // namespace bullet_time_test
