/*
 * Checks how the level's last kill plays out at two distances: at 25 units the shot rides the
 * bullet with its own camera and slowed time, at 15 units the deer dies at once. The fixture finds
 * the bullet and the gun and starts the objective. Each test then places the deer, aims at its
 * head and presses fire, in that order, because the aim point is read from the placed deer. After
 * the shot the tests step the game and compare camera, sounds, time scale, kill banner and end
 * screen.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "app/Screenshot.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/level/bullettime/Bullet.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using SingleSceneTemplate::Constants;
using FX = game::SoundManager::FX;
using namespace scenario;

const std::string kBullet = "/BulletHolder/Bullet";

// Level 0 in Day mode with the objective started and a shipped deer standing on the ground straight
// down the vantage point's line of sight, side on, as the level's final kill.
class BulletTimeScenario : public DayLevelScenario {
protected:
    void SetUp() override {
        // A fatal assertion only leaves the function it is in, so without this wrapper a failed
        // base set-up would go on to use pointers that were never filled.
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        bulletObj = game.find(kBullet);
        ASSERT_NE(bulletObj, nullptr);
        bullet = bulletObj->getComponent<game::Bullet>();
        ASSERT_NE(bullet, nullptr);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(2.5);
        weapon = dynamic_cast<game::WeaponBehavior*>(gpm->playerWeapons->currentWeaponBehavior());
        ASSERT_NE(weapon, nullptr);
        // This link is a precondition of both tests: the bullet they watch has to be the one this
        // gun launches.
        ASSERT_EQ(weapon->bulletSlowMotion.get(), &bulletObj->transform())
            << "the gun hands its shots to the bullet";
    }

    // On the ground ahead of the view, its head about `distance` from where the bullet waits.
    void placeDeer(float distance) {
        const engine::Vec3 eye = camera().position();
        engine::Vec3 ahead = camera().forward();
        // Flattened so that reach is measured along the ground. A camera looking straight up or
        // down would leave a zero vector that cannot be normalised.
        ahead.y = 0.0f;
        ahead = glm::normalize(ahead);
        float reach = distance;
        engine::Vec3 spot{0.0f};
        // Reach is horizontal but the wanted distance is the slanted one from eye to head, so each
        // round scales reach by wanted over measured. With the head 6 below the eye and 25 wanted,
        // reach 25 measures 25.71, the next reach of 24.31 measures 25.04, and the one after is
        // 24.27. Repeating it also follows ground that rises or falls between probes.
        for (int i = 0; i < 4; ++i) {
            // The ray starts 80 above eye height and runs 300 down, so it finds ground up to 220
            // below the eye, and hills that rise less than 80 above it.
            const engine::Vec3 probe = eye + ahead * reach;
            auto ground = engine::Physics::raycast(probe + engine::Vec3(0, 80, 0), {0, -1, 0}, 300.0f,
                                                   engine::LayerMask::of({0}));
            ASSERT_TRUE(ground) << "the level's terrain under the target spot";
            spot = ground->point;
            reach *= distance / glm::length(spot + engine::Vec3(0, 1.67f, 0) - eye);
        }
        deer = engine::SceneLoader::instantiatePrefab(game.world(), "prefabs/targets/StaticDeer",
                                                      &level->transform());
        ASSERT_NE(deer, nullptr);
        deer->transform().setPosition(spot);
        // The cross product is level and at right angles to the line of sight, which turns the
        // deer's flank to the gun.
        deer->transform().setRotation(engine::math::lookRotation(glm::cross(ahead, engine::kUp)));
        // Listing the deer among the level's animals makes it the target that counts; the tests
        // later expect the counter to read 1/1.
        level->_animals.emplace_back(deer);
        game.frame();
    }

    // The player's view, taken from the manager and not from Camera::main, which is the bullet's
    // camera during the flight.
    engine::Transform& camera() { return gpm->cameras[0]->transform(); }
    // Reaches the head by child order, so reordering the prefab's hierarchy would move the aim
    // point.
    engine::Vec3 headPoint() { return deer->transform().child(0)->child(0)->position(); }

    // The camera goes in as a callable, and what comes back is the aiming error left over. Both
    // axes must be within 0.01 before a test may fire.
    void aimWithDrags(const engine::Vec3& target) {
        const engine::Vec2 error = scenario::aimWithDrags(
            game, [this]() -> engine::Transform& { return camera(); }, target);
        ASSERT_LT(std::abs(error.x), 0.01f);
        ASSERT_LT(std::abs(error.y), 0.01f);
    }

    float timeScale() { return game.world().clock().timeScale(); }

    // Gives -1 when the clip has no state, so a wait for a later clip time runs out instead of
    // following a null pointer.
    double clipTime() {
        engine::AnimationState* s = bulletObj->getComponent<engine::Animation>()->state("BulletTimeFlight");
        return s ? s->time() : -1.0;
    }

    // With $RIDGELINE_TEST_SHOTS set, the frame the bullet camera sees is kept there for people to look at.
    void keepBulletCameraFrame(const std::string& name) {
        const char* dir = std::getenv("RIDGELINE_TEST_SHOTS");
        if (!dir || !*dir) return;
        engine::RenderSystem* render = engine::RenderSystem::of(game.world());
        engine::RenderOptions options;
        options.backend = engine::RenderBackend::Offscreen;
        std::string error;
        // A machine without offscreen GL skips the picture with a message and does not fail the
        // test. The renderer is opened only once, since later calls find GL already there.
        if (!render || (!render->hasGl() && !render->open(options, error))) {
            std::cerr << "no offscreen GL for the bullet-time picture: " << error << "\n";
            return;
        }
        // This steps the game itself, so a run that keeps pictures is two frames further on after
        // each one.
        game.frames(2);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(app::writePng(render->capture(), std::filesystem::path(dir) / (name + ".png"), error))
            << error;
    }

    // The fixture owns none of these objects. SetUp fills the first three, and deer stays null
    // until placeDeer has run.
    game::WeaponBehavior* weapon = nullptr;
    engine::GameObject* bulletObj = nullptr;
    game::Bullet* bullet = nullptr;
    engine::GameObject* deer = nullptr;
};

TEST_F(BulletTimeScenario, TheLastKillAtTwentyFiveUnitsRidesTheBulletThenCompletes) {
    placeDeer(25.0f);
    aimWithDrags(headPoint());
    ASSERT_TRUE(game.press("FireButton"));

    ASSERT_TRUE(weapon->isBulletTime);
    EXPECT_TRUE(sounding(FX::Fire));
    EXPECT_FALSE(game.isActive(kHud));
    EXPECT_TRUE(bulletObj->activeInHierarchy());
    engine::Transform* holder = bulletObj->transform().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject().name(), "BulletHolder");
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(engine::Camera::main(game.world()), bullet->cam.get()) << "the view is the bullet's";
    EXPECT_FALSE(gpm->headShotText->activeInHierarchy()) << "no banner before the bullet lands";
    // Full health right after the trigger shows that the damage waits for the bullet to arrive.
    EXPECT_EQ(deer->getComponent<game::TovanAnimalDamage>()->hitPoints, 100.0f);
    keepBulletCameraFrame("bullet-time-first");

    EXPECT_TRUE(game.stepUntil([&] { return sounding(FX::SlowMo); }, 2.0));
    EXPECT_LT(timeScale(), 1.0f);
    EXPECT_TRUE(game.stepUntil([&] { return clipTime() > 3.15; }, 20.0));
    keepBulletCameraFrame("bullet-time");
    // The camera leaves the bullet before the hit is registered, and normal time is already back
    // at that point.
    EXPECT_TRUE(game.stepUntil([&] { return bullet->isCamSeparated; }, 5.0));
    keepBulletCameraFrame("bullet-time-impact");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(game.stepUntil([&] { return bullet->isTargetHit; }, 5.0));

    EXPECT_TRUE(gpm->headShotText->activeInHierarchy());
    EXPECT_TRUE(sounding(FX::HeadShot));
    EXPECT_TRUE(game.logged("Head Shot"));
    EXPECT_TRUE(deer->getComponent<game::TovanAnimalDamage>()->hitHeadShot);
    EXPECT_EQ(gpm->_gamePlayUIManager->killCountText->text, "1/1");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // The two waits bracket the end screen: still hidden 3.8 seconds after the hit, shown by 4.2.
    game.seconds(3.8);
    EXPECT_FALSE(game.isActive(kComplete));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(game.isActive(kFail));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The control case: only the distance differs, so the bullet must stay inactive in its holder, the
// HUD must stay up and time must never slow.
TEST_F(BulletTimeScenario, TheSameShotAtFifteenUnitsKillsAtOnce) {
    placeDeer(15.0f);
    aimWithDrags(headPoint());
    ASSERT_TRUE(game.press("FireButton"));

    EXPECT_FALSE(weapon->isBulletTime);
    EXPECT_TRUE(weapon->enabled());
    EXPECT_TRUE(game.isActive(kHud));
    EXPECT_FALSE(bulletObj->activeSelf());
    EXPECT_EQ(bulletObj->transform().parent(), &game.find("/BulletHolder")->transform());
    EXPECT_FALSE(sounding(FX::Fire));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(gpm->headShotText->activeInHierarchy());
    EXPECT_TRUE(sounding(FX::HeadShot));
    // Already zero with no stepping after the press, where the longer shot left the deer at 100.
    EXPECT_EQ(deer->getComponent<game::TovanAnimalDamage>()->hitPoints, 0.0f);
    EXPECT_EQ(gpm->_gamePlayUIManager->killCountText->text, "1/1");

    game.seconds(4.2);
    EXPECT_TRUE(game.isActive(kComplete));
    EXPECT_FALSE(bulletObj->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
