/*
 * Fires shipped guns and checks what surrounds a shot: view kick, barrel smoke, ejected shells,
 * muzzle flash, fire mode and the dip on landing. A fixture test starts with use(), which loads a
 * gun, hangs it beside the camera under a common rig and lets the world settle; only then are the
 * gun's pointers and effects ready to read. The bounds of the random recoil are tested directly on
 * RecoilKick::draw, without a world.
 */
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/look/CameraControl.h"
#include "game/world/weapon/RecoilKick.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WeaponRack.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace shot_test {
namespace {

// Angle of a rotation. The w of a unit quaternion is the cosine of half the angle, so 0.7071 gives
// 90 degrees. The absolute value makes q and -q, which are the same rotation, agree, and the cap
// at 1 keeps a rounding error from turning acos into NaN.
float tiltDegrees(const engine::Quat& q) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
}

// The shot world laid out as the gameplay scene's rig: the main camera with its CameraControl and the
// shipped gun side by side under a look rig, so a kicked camera does not carry the gun.
class WeaponHandling : public ShotWorld {
protected:
    // Can be called again in one test to change guns: the rig and the camera control are made on
    // the first call and kept.
    void use(const std::string& prefab) {
        if (!rig) {
            rig = world.createObject("LookRig", &player->transform());
            rig->transform().setLocalPosition({0.0f, 1.6f, 0.0f});
            camera->transform().setParent(&rig->transform());
            camera->transform().setLocalPosition(engine::Vec3(0.0f));
            control = camera->addComponent<game::CameraControl>();
            control->playerObj = player;
            control->dampOriginY = 1.6f;
        }
        // A failed ASSERT leaves only this helper, not the test that called it, and it requires
        // the helper to return void.
        ASSERT_NE(useGunPrefab(prefab), nullptr);
        // The gun's parent is moved, not the gun itself, so the gun keeps its place inside that
        // holder.
        gunObj->transform().parent()->setParent(&rig->transform(), false);
        vitals->sightZoom = sightZoom;
        settle();
    }
    void holdFireFor(float s) {
        press(fireButton);
        seconds(s);
        release(fireButton);
    }
    engine::Transform& mesh() const { return gun->weaponMesh->transform(); }

    engine::GameObject* rig = nullptr;
    game::CameraControl* control = nullptr;
};

TEST_F(WeaponHandling, TheKickTurnsTheViewNotTheShotLineAndSettlesBack) {
    use("prefabs/weapons/Gun1");
    // Taken before the shot, as the reference that the kick must leave untouched.
    const engine::Vec3 line = gun->transform().forward();
    tapFire();
    EXPECT_GT(tiltDegrees(camera->transform().localRotation()), 0.3f);
    EXPECT_GT(camera->transform().forward().y, 0.0f) << "the view climbs";
    EXPECT_LT(glm::length(gun->transform().forward() - line), 1e-5f) << "the gun's line stays on the aim";
    EXPECT_NE(gun->weaponPose().roll(), 0.0f);
    // View, roll and randZkick must all return to rest; a remainder would add up from shot to
    // shot.
    seconds(2.0f);
    EXPECT_LT(tiltDegrees(camera->transform().localRotation()), 0.05f);
    EXPECT_NEAR(gun->weaponPose().roll(), 0.0f, 0.05f);
    EXPECT_NEAR(gun->randZkick, 0.0f, 1e-4f);
}

TEST(RecoilKick, StaysInTheBoundsOfTheStance) {
    const game::RecoilKick::Settings s;
    struct Case {
        const char* name;
        game::RecoilKick::Stance stance;
        float factor;
        float roll;
    };
    game::RecoilKick::Stance zoomed;
    zoomed.zoomed = true;
    game::RecoilKick::Stance crouchWalk;
    crouchWalk.crouched = true;
    crouchWalk.moving = true;
    game::RecoilKick::Stance deadZone;
    deadZone.dzAiming = true;
    // The factor scales the climb and side kick: 1 when zoomed, 1.75 standing, 2.75 crouched and
    // moving. Only the zoomed stance has the full roll; dead-zone aiming has none, so both roll
    // bounds below force it to 0.
    for (const Case& c :
         {Case{"zoomed", zoomed, 1.0f, s.kickRoll}, Case{"standing", {}, 1.75f, s.kickRoll * 0.5f},
          Case{"crouched walking", crouchWalk, 2.75f, s.kickRoll * 0.5f},
          Case{"dead zone", deadZone, 1.75f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        float maxUp = 0.0f;
        for (int i = 0; i < 300; ++i) {
            const auto k = game::RecoilKick::draw(s, c.stance);
            maxUp = std::max(maxUp, k.up);
            // The climb lies between 1.5 and 2 times kickUp times the factor, so standing gives
            // 2.625 to 3.5 times kickUp. Side and roll may go either way and are checked by size.
            ASSERT_GE(k.up, 1.5f * s.kickUp * c.factor - 1e-4f);
            ASSERT_LE(k.up, 2.0f * s.kickUp * c.factor + 1e-4f);
            ASSERT_LE(std::abs(k.side), 2.0f * s.kickSide * c.factor + 1e-4f);
            ASSERT_GE(std::abs(k.roll), 0.5f * c.roll - 1e-4f);
            ASSERT_LE(std::abs(k.roll), c.roll + 1e-4f);
        }
        // A constant kick would satisfy the bounds above, so one draw at least must reach the top
        // fifth of the range.
        EXPECT_GT(maxUp, 1.9f * s.kickUp * c.factor) << "the whole range is used";
    }
}

TEST_F(WeaponHandling, BarrelSmokeFollowsTheThirdShotOfABurstOnce) {
    use("prefabs/weapons/Gun6");
    ASSERT_EQ(gun->barrelSmokeShots, 3);
    engine::ParticleSystem* smoke = gun->barrelSmokeParticles.get();
    ASSERT_NE(smoke, nullptr);
    press(fireButton);
    frame();
    // Shots come at 0, 1 and 2 fire intervals. Checking at 1.5 and then 2.5 intervals stays clear
    // of the moment of a shot and finds 2 and 3 fired.
    seconds(gun->fireRate * 1.5f);
    EXPECT_EQ(gun->bulletsJustFired, 2);
    EXPECT_FALSE(gun->barrelSmokeActive);
    seconds(gun->fireRate);
    EXPECT_EQ(gun->bulletsJustFired, 3);
    EXPECT_TRUE(gun->barrelSmokeActive);
    // The smoke is armed by now, but must wait through further shots until the trigger is
    // released.
    seconds(gun->fireRate * 3.0f);
    release(fireButton);
    frame();
    EXPECT_EQ(smoke->particleCount(), 0) << "no smoke while the gun keeps firing";
    seconds(0.5f);
    EXPECT_GT(smoke->particleCount(), 0);
    EXPECT_LT(glm::length(smoke->transform().position() - camera->transform().position()), 2.0f)
        << "in front of the eye";
    seconds(gun->barrelSmokeDuration);
    EXPECT_FALSE(gun->barrelSmokeActive);
    // Emission is checked, not the particle count, because particles already in the air may
    // outlive it.
    EXPECT_FALSE(smoke->isEmitting());
}

TEST_F(WeaponHandling, EveryShotThrowsAShellThatIsPutAwayLater) {
    use("prefabs/weapons/Gun2");
    ASSERT_TRUE(gun->spawnShell);
    for (int i = 0; i < 3; ++i) {
        tapFire();
        // Waits out the fire rate so that the next tap is not lost.
        seconds(gun->fireRate);
    }
    EXPECT_EQ(gun->shellEjection().ejected(), 3u);
    EXPECT_EQ(gun->shellEjection().live(), 3u);
    EXPECT_FALSE(gun->shellObject->activeSelf()) << "the template itself never flies";
    // ejected() is a running total and stays at 3, while live() drops to 0 once the shells' time
    // is up.
    seconds(gun->shellDuration);
    EXPECT_EQ(gun->shellEjection().live(), 0u);

    gun->spawnShell = false;
    tapFire();
    EXPECT_EQ(gun->shellEjection().ejected(), 3u);
}

TEST_F(WeaponHandling, AShellLeavesTheEjectPointToTheRight) {
    use("prefabs/weapons/Gun3");
    const engine::Vec3 eject = gun->shellEjectPosition->position();
    tapFire();
    engine::GameObject* shell = nullptr;
    // A flying shell is a root object with the template's name. The template is inactive, so the
    // activeSelf check rules it out.
    for (engine::GameObject* root : world.roots()) {
        if (root->name() == gun->shellObject->name() && root->activeSelf()) shell = root;
    }
    ASSERT_NE(shell, nullptr);
    const engine::Vec3 moved = shell->transform().position() - eject;
    EXPECT_GT(glm::dot(moved, rig->transform().right()), 0.0f);
    EXPECT_LT(glm::length(moved), 0.5f);
}

TEST_F(WeaponHandling, TheFireModeButtonTogglesASelectableGunBetweenSemiAndAuto) {
    struct Case {
        const char* prefab;
        bool selectable;
    };
    // The second gun is the counter-check: the same key must leave it automatic and its flash
    // reduction at 6.5.
    for (const Case c : {Case{"prefabs/weapons/Gun7", true}, Case{"prefabs/weapons/Gun6", false}}) {
        SCOPED_TRACE(c.prefab);
        use(c.prefab);
        ASSERT_EQ(gun->fireModeSelectable, c.selectable);
        ASSERT_FALSE(gun->semiAuto);
        engine::ScriptedInput& keys = engine::InputSystem::of(world)->useScriptedInput();
        keys.tap("b");
        frame(3);
        EXPECT_EQ(gun->semiAuto, c.selectable);
        EXPECT_FLOAT_EQ(gun->muzzleFlashReduction, c.selectable ? 3.5f : 6.5f);
        if (!c.selectable) continue;

        EventRecord record;
        holdFireFor(1.0f);
        EXPECT_EQ(record.shots, 1) << "semi-automatic: one shot per press";
        keys.tap("b");
        frame(3);
        EXPECT_FALSE(gun->semiAuto);
        EXPECT_FLOAT_EQ(gun->muzzleFlashReduction, 6.5f);
        seconds(0.5f);
        holdFireFor(0.5f);
        // The record still holds the one semi-automatic shot, so more than three new ones are
        // needed. At 0.09 s per shot, half a second gives about six.
        EXPECT_GT(record.shots, 4) << "automatic again";
    }
}

TEST_F(WeaponHandling, TheMuzzleFlashShowsOnTheShotAndFadesWithinItsTime) {
    use("prefabs/weapons/Gun1");
    EXPECT_FALSE(gun->muzzleEffects().flashVisible());
    press(fireButton);
    frame();
    ASSERT_TRUE(gun->muzzleEffects().flashVisible());
    EXPECT_GE(gun->muzzleEffects().flashAlpha(), 0.35f);
    EXPECT_LE(gun->muzzleEffects().flashAlpha(), 0.5f);
    EXPECT_TRUE(gun->muzzleEffects().lightOn());
    // The flash starts at an alpha of at most 0.5 and loses muzzleFlashReduction per second; a
    // reduction of 6.5 would take 0.077 s. The extra 0.02 s covers the frame step. The button can
    // stay down, since this gun is semi-automatic and will not flash again.
    seconds(0.5f / gun->muzzleFlashReduction + 0.02f);
    EXPECT_FALSE(gun->muzzleEffects().flashVisible());
    release(fireButton);
    seconds(0.2f);
    EXPECT_FALSE(gun->muzzleEffects().lightOn());
    EXPECT_GT(gun->muzzleSmokeParticles->particleCount(), 0) << "the shot's smoke puff";
}

TEST_F(WeaponHandling, ALandingDipReachesTheGun) {
    use("prefabs/weapons/Gun1");
    const float rest = mesh().localPosition().y;
    // No real jump is needed: the dip is set off by the flag going from true to false.
    motor->jumping = true;
    seconds(0.5f);
    motor->jumping = false;
    float lowest = rest;
    for (int i = 0; i < 25; ++i) {
        frame();
        // The dip is over by the last frame, so its lowest point has to be caught on the way.
        lowest = std::min(lowest, mesh().localPosition().y);
    }
    EXPECT_LT(lowest, rest - 0.02f);
    EXPECT_NEAR(mesh().localPosition().y, rest, 1e-4f) << "back once the dip is over";
}

}  // namespace
}  // namespace shot_test
