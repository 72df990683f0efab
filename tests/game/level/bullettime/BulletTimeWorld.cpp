/*
 * Puts together the scene in which a shot can turn into bullet time, and the helpers that drive
 * it. The constructor adds motion and two sounds; build then creates the level, HUD, banners,
 * manager, cameras and waiting bullet, and has to run before the other helpers, which use those
 * objects. A test goes on with deerAt and shootAt, then steps frames with untilGameTime or
 * gameSeconds. The destructor takes the scene down and puts the shared slow-motion state back for
 * the next test.
 */
#include "game/level/bullettime/BulletTimeWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/MotionModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/state/SessionManager.h"
#include "game/level/bullettime/Bullet.h"
#include "game/level/bullettime/BulletMount.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/GamePlayUIManager.h"
#include "game/level/gameplay/GameplayStage.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/PlayerVitals.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace bullet_time_test {

using game::SessionManager;

BulletTimeWorld::BulletTimeWorld() {
    engine::installMotion(world);
    // The two effects of the staging, beside the ones ShotWorld gives its sound manager.
    const std::pair<engine::Ref<engine::AudioSource> game::SoundManager::*, const char*> voices[] = {
        {&game::SoundManager::fire, "Fire"}, {&game::SoundManager::slowMo, "SlowMo"}};
    // Each entry pairs a pointer to member with a clip name, so sounds->*field stores the Fire
    // source in fire and the SlowMo source in slowMo.
    for (const auto& [field, clip] : voices) {
        auto* source = world.createObject(clip, &sounds->transform())->addComponent<engine::AudioSource>();
        source->setClip(engine::AudioClipRef(clip));
        sounds->*field = source;
    }
}

BulletTimeWorld::~BulletTimeWorld() {
    // The controller and the bullet say goodbye while the settings store is still open.
    world.unloadScene();
    // Reset after the unload, so that whatever the teardown does to these values does not last.
    // The session flag is static and would otherwise carry over into the next test.
    world.clock().setTimeScale(1.0f);
    SessionManager::isSlowMotion() = false;
}

// Returns void because the ASSERT macros return from the function they stand in; a failure here
// ends build and not the test that called it.
void BulletTimeWorld::build(int levelIndex) {
    gameplay_stage::startSession(levelIndex);

    world.beginBatch();
    engine::GameObject* levelObj = world.createObject("Level");
    levelObj->setActive(false);
    level = levelObj->addComponent<game::LevelScript>();

    hud = gameplay_stage::addHud(world);

    headShotBanner = world.createObject("HeadShotBanner");
    // Both banners start hidden, so a banner that is active after a shot was switched on by the
    // hit.
    headShotBanner->setActive(false);
    bodyShotBanner = world.createObject("BodyShotBanner");
    bodyShotBanner->setActive(false);

    gpm = gameplay_stage::addManager(world, levelIndex, levelObj, player, vitals, hud);
    gpm->headShotText = headShotBanner;
    gpm->bodyShotText = bodyShotBanner;
    gunCamera = world.createObject("WeaponCamera")->addComponent<engine::Camera>();
    // A takeover has to switch off both the player's camera and the weapon's, so the manager is
    // given both.
    gpm->cameras = {camera->getComponent<engine::Camera>(), gunCamera};

    holder = world.createObject("BulletHolder");
    holder->addComponent<game::BulletMount>()->anchor = &camera->transform();
    world.endBatch();

    bulletObj = engine::SceneLoader::instantiatePrefab(world, "prefabs/bullet/Bullet", &holder->transform());
    ASSERT_NE(bulletObj, nullptr);
    ASSERT_FALSE(bulletObj->activeSelf()) << "the bullet waits inactive until a shot is taken over";
    bullet = bulletObj->getComponent<game::Bullet>();
    ASSERT_NE(bullet, nullptr);
    gun->bulletSlowMotion = &bulletObj->transform();
    // Without spread the shot goes where aimAt points, which lets a test choose between head and
    // body.
    gun->shotSpread = 0.0f;
    frame();
    settle();
}

engine::GameObject* BulletTimeWorld::deerAt(float distance) {
    engine::GameObject* deer =
        engine::SceneLoader::instantiatePrefab(world, "prefabs/targets/StaticDeer", &level->transform());
    EXPECT_NE(deer, nullptr);
    if (!deer) return nullptr;
    // On the ground straight ahead, its root `distance` from where the bullet waits.
    const engine::Vec3 from = holder->transform().position();
    // The distance is the slanted line from the raised mount to the deer's root on the ground, so
    // the ground part follows from Pythagoras: with a mount 3 units up and a distance of 5, the
    // deer stands 4 ahead. The distance must not be smaller than the mount's height, or the root
    // of a negative number gives NaN.
    const float ahead = std::sqrt(distance * distance - from.y * from.y);
    deer->transform().setPosition({from.x, 0.0f, from.z + ahead});
    // Side on, as a grazing deer shows itself.
    deer->transform().setRotation(engine::math::fromEuler({0.0f, 90.0f, 0.0f}));
    level->_animals.emplace_back(deer);
    frame();
    return deer;
}

engine::GameObject* BulletTimeWorld::head(engine::GameObject* deer) const {
    // Relies on the prefab's hierarchy, where the head is the first child of the root's first
    // child.
    return &deer->transform().child(0)->child(0)->gameObject();
}

engine::Vec3 BulletTimeWorld::headPoint(engine::GameObject* deer) const {
    return head(deer)->transform().position();
}

engine::Vec3 BulletTimeWorld::bodyPoint(engine::GameObject* deer) const {
    // The point is given in the deer's own space, so it follows the side-on turn: the -0.2 along
    // the deer's z ends up along the world's x axis.
    return deer->transform().transformPoint({0.0f, 1.05f, -0.2f});
}

void BulletTimeWorld::shootAt(const engine::Vec3& point) {
    aimAt(point);
    // One frame runs between aiming and firing, so the press meets a scene already updated for the
    // new aim.
    frame();
    tapFire();
}

// The condition is tested before the limit and before the first frame, so one that already holds
// returns true at once. The limit counts game time: at a scale of 0.4, the default 30 seconds
// cover 75 real ones.
bool BulletTimeWorld::untilGameTime(const std::function<bool()>& done, double limit) {
    const double start = world.clock().time();
    while (!done()) {
        if (world.clock().time() - start > limit) return false;
        frame();
    }
    return true;
}

void BulletTimeWorld::gameSeconds(double s) {
    const double start = world.clock().time();
    // The wait ends on the first frame at or past s, so it can overshoot by part of a frame. The
    // extra second in the limit is just slack.
    untilGameTime([&] { return world.clock().time() - start >= s; }, s + 1.0);
}

// Mirrors the checks for an accepted shot with the opposite values, and adds that the bullet still
// hangs under its mount. EXPECT is used throughout, so one run reports all the differences.
void BulletTimeWorld::expectNoBulletTime() const {
    EXPECT_FALSE(gun->isBulletTime);
    EXPECT_TRUE(gun->enabled());
    EXPECT_FALSE(bulletObj->activeSelf());
    EXPECT_EQ(bulletObj->transform().parent(), &holder->transform());
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_TRUE(camera->getComponent<engine::Camera>()->enabled());
    EXPECT_TRUE(gunCamera->enabled());
    EXPECT_FALSE(vitals->invulnerable);
    EXPECT_FALSE(SessionManager::isSlowMotion());
    EXPECT_FLOAT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_FALSE(level->isSlowMotion);
}

}  // namespace bullet_time_test
