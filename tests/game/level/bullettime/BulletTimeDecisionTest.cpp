/*
 * Decides by example which shots the kill camera takes over, and checks what the takeover changes
 * in the scene. The parameterized test sets up a level, its kills so far, a deer and its tags,
 * then fires through the gun; the deer's hit points tell the two outcomes apart, since a shot
 * taken over leaves them at 100 until the bullet lands and a refused one brings them to 0 at once.
 * The staging tests either call the manager's handler directly with a box on a chosen layer, or
 * fire at a deer and look at the gun, the cameras, the HUD and the bullet afterwards.
 */
#include "game/level/bullettime/BulletTimeWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/base/state/SessionManager.h"
#include "game/level/bullettime/Bullet.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/GamePlayUIManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/PlayerVitals.h"

#include <glm/geometric.hpp>

#include <functional>
#include <ostream>

namespace bullet_time_test {
namespace {

using FX = game::SoundManager::FX;

// One final-kill candidate shot by the gun, and whether the kill camera takes it over.
struct OfferCase {
    const char* name;
    // Level 0 is complete after one kill and level 1 after two, so killsSoFar has to be 0 in the
    // first and 1 in the second for the shot to be the last one.
    int levelIndex;
    int killsSoFar;
    float distance;
    // Changes the animal before the shot. It may be empty, and the test checks for that before
    // calling it.
    std::function<void(game::AnimalBehaviour&)> tag;
    bool aimAtHead;
    bool accepted;
};

// GoogleTest uses this to print the parameter when a case fails; without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const OfferCase& c) {
    return os << c.name;
}

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class BulletTimeOffer : public BulletTimeWorld, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BulletTimeOffer, OnlyTheCompletingShotFromTwentyUnitsOnATargetIsTakenOver) {
    const OfferCase& c = GetParam();
    build(c.levelIndex);
    // The count is set after build, which creates the level, and before the shot, whose outcome
    // depends on it.
    level->killCount = c.killsSoFar;
    engine::GameObject* deer = deerAt(c.distance);
    auto* animal = deer->getComponent<game::AnimalBehaviour>();
    if (c.tag) c.tag(*animal);
    auto* receiver = deer->getComponent<game::TovanAnimalDamage>();

    shootAt(c.aimAtHead ? headPoint(deer) : bodyPoint(deer));

    if (c.accepted) {
        EXPECT_TRUE(gun->isBulletTime);
        EXPECT_TRUE(bulletObj->activeSelf());
        EXPECT_FLOAT_EQ(receiver->hitPoints, 100.0f) << "the bullet applies the damage when it lands";
        // The target is the object whose collider was struck: the head object for a head shot, the
        // deer's root for a body shot.
        EXPECT_EQ(bullet->targetEnemy.get(), c.aimAtHead ? head(deer) : deer);
    } else {
        expectNoBulletTime();
        EXPECT_FLOAT_EQ(receiver->hitPoints, 0.0f) << "the weapon applies the hit itself";
    }
}

// The distances 19.9 and 20.05 lie on either side of the limit of 20, so the result does not hang
// on an exact float comparison. The two head-shot-only rows differ just in the aim, which shows
// that the struck part decides. The last argument turns the name into the test's suffix, so names
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BulletTimeOffer,
    ::testing::Values(OfferCase{"final_kill_at_25", 0, 0, 25.0f, nullptr, false, true},
                      OfferCase{"at_19_9_units", 0, 0, 19.9f, nullptr, false, false},
                      OfferCase{"at_20_units", 0, 0, 20.05f, nullptr, false, true},
                      OfferCase{"two_more_kills_needed", 1, 0, 30.0f, nullptr, false, false},
                      OfferCase{"second_of_two_kills", 1, 1, 30.0f, nullptr, false, true},
                      OfferCase{"head_shot_only_hit_in_the_body", 0, 0, 50.0f,
                                [](game::AnimalBehaviour& a) { a.HeadshotKill = true; }, false, false},
                      OfferCase{"head_shot_only_hit_in_the_head", 0, 0, 50.0f,
                                [](game::AnimalBehaviour& a) { a.HeadshotKill = true; }, true, true},
                      OfferCase{"other_animal", 0, 0, 30.0f,
                                [](game::AnimalBehaviour& a) { a.type = game::AnimalTypeEnum::OTHER; }, false,
                                false},
                      OfferCase{"exploded_animal", 0, 0, 30.0f,
                                [](game::AnimalBehaviour& a) { a.isExploded = true; }, false, false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

class BulletTimeStaging : public BulletTimeWorld {
protected:
    // The handler as the offer calls it, for a struck collider 30 units ahead on `layer`.
    bool offerBoxOnLayer(int layer) {
        engine::GameObject* target =
            box("Target", holder->transform().position() + engine::Vec3(0, 0, 30), {1, 1, 1}, layer, "Flesh");
        frame();
        engine::RaycastHit hit;
        hit.collider = target->getComponent<engine::BoxCollider>();
        hit.object = target;
        hit.transform = &target->transform();
        // The point lies half a unit nearer than the box's position, 29.5 units ahead of the mount
        // and so well past the limit of 20. Distance therefore cannot be the reason for a refusal,
        // and the layer is what varies.
        hit.point = target->transform().position() - engine::Vec3(0, 0, 0.5f);
        hit.normal = {0, 0, -1};
        return gpm->WeaponBehavior_BulletTimeEffect(effects, gun, hit, bulletObj, 100.0f, {0, 0, 1},
                                                    camera->transform().position(), &gunObj->transform(),
                                                    true, false);
    }
};

// The refused layers come first, because an accepted offer changes the scene and
// expectNoBulletTime could no longer hold after it.
TEST_F(BulletTimeStaging, OnlyAnimalAndNpcLayersQualify) {
    build(0);
    EXPECT_FALSE(offerBoxOnLayer(0));
    EXPECT_FALSE(offerBoxOnLayer(30));
    expectNoBulletTime();
    EXPECT_TRUE(offerBoxOnLayer(13));
}

// Has a test of its own so that the offer meets a freshly built scene and not one already staged
// by an accepted shot.
TEST_F(BulletTimeStaging, LayerTwentyFourQualifies) {
    build(0);
    EXPECT_TRUE(offerBoxOnLayer(24));
}

TEST_F(BulletTimeStaging, AnAcceptedShotSilencesTheGunHidesThePlayerAndLaunchesTheBullet) {
    build(0);
    engine::GameObject* deer = deerAt(25.0f);
    // Read before the shot, because the takeover moves the bullet to another parent. The new
    // holder has to start within 0.05 of this point, so that the bullet does not jump.
    const engine::Vec3 waiting = bulletObj->transform().position();
    shootAt(bodyPoint(deer));

    ASSERT_TRUE(gun->isBulletTime);
    EXPECT_TRUE(sounding(FX::Fire));
    EXPECT_FALSE(gun->enabled());
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_FALSE(camera->getComponent<engine::Camera>()->enabled());
    EXPECT_FALSE(gunCamera->enabled());
    EXPECT_TRUE(vitals->invulnerable);
    EXPECT_TRUE(game::SessionManager::isSlowMotion());
    EXPECT_TRUE(level->isSlowMotion) << "the level's animals were slowed down";

    engine::Transform* newHolder = bulletObj->transform().parent();
    ASSERT_NE(newHolder, nullptr);
    // The new holder has the same name as the mount made in build, so comparing addresses is what
    // tells the two apart.
    EXPECT_NE(newHolder, &holder->transform()) << "a holder of its own, off the mount";
    EXPECT_EQ(newHolder->gameObject().name(), "BulletHolder");
    EXPECT_EQ(newHolder->parent(), nullptr);
    EXPECT_LT(glm::length(newHolder->position() - waiting), 0.05f);
    EXPECT_TRUE(bulletObj->activeSelf());

    // The gun stays silent: a second press fires nothing.
    const int left = gun->bulletsLeft;
    seconds(3.0f);
    tapFire();
    EXPECT_EQ(gun->bulletsLeft, left);
}

TEST_F(BulletTimeStaging, TheMuzzleFlashGoesOutAfterPointFourScaledSeconds) {
    build(0);
    // The flash is a child of the gun and starts active, so the test watches for it going out.
    engine::GameObject* flash = world.createObject("MuzzleFlash", &gunObj->transform());
    engine::GameObject* deer = deerAt(25.0f);
    shootAt(bodyPoint(deer));
    ASSERT_TRUE(gun->isBulletTime);
    // Time is measured on the game clock, and the two loops stop just past 0.3 and 0.45 to enclose
    // the switch at 0.4. At a time scale of 0.4, those 0.4 game seconds last one real second.
    const double shotAt = world.clock().time();
    while (world.clock().time() - shotAt < 0.3) frame();
    EXPECT_TRUE(flash->activeSelf());
    while (world.clock().time() - shotAt < 0.45) frame();
    EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
}  // namespace bullet_time_test
