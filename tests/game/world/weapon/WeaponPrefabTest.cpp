/*
 * Loads the eight gun prefabs one by one and compares each with its row in a table of figures. The
 * checks come in two stages: first the values the prefab brings along, then, after one frame, the
 * state that exists only once the rack has drawn the gun. The error log is compared with its
 * starting count after both stages, so trouble in loading and trouble in starting up both fail the
 * test.
 */
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "game/world/weapon/WeaponBehaviourExtention.h"
#include "kit/HitEffects.h"

#include <ostream>
#include <string>
#include <vector>

namespace shot_test {
namespace {

// The figures each shipped gun must carry, by rack slot.
struct GunCase {
    // Counts from 1 and names the prefab, while the gun's weaponNumber counts from 0: slot 3 is
    // Gun3 with number 2.
    int slot;
    int damage;
    float range, fireRate;
    // Where toReload equals clip the gun swaps a whole magazine; Gun1, with 1 of 5, loads round by
    // round.
    int clip, toReload, ammo;
    bool semiAuto;
    float fullZoomFov;
};

// The layer of the gun models: only the weapon camera draws it.
constexpr int kWeaponViewLayer = 8;

// Gives GoogleTest a readable name for the parameter in failure messages.
std::ostream& operator<<(std::ostream& os, const GunCase& c) {
    return os << "Gun" << c.slot;
}

class WeaponPrefab : public ShotWorld, public ::testing::WithParamInterface<GunCase> {};

TEST_P(WeaponPrefab, LoadsCleanWithItsFiguresVoicesAndClips) {
    const GunCase& c = GetParam();
    // The log counts errors for more than this test, so only a change from this value matters, not
    // zero.
    const std::size_t errors = engine::log::errorCount();
    engine::GameObject* obj = useGunPrefab("prefabs/weapons/Gun" + std::to_string(c.slot));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(engine::log::errorCount(), errors);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->weaponNumber, c.slot - 1);
    EXPECT_EQ(gun->damage, c.damage);
    EXPECT_FLOAT_EQ(gun->range, c.range);
    EXPECT_FLOAT_EQ(gun->fireRate, c.fireRate);
    EXPECT_EQ(gun->bulletsPerClip, c.clip);
    EXPECT_EQ(gun->bulletsLeft, c.clip);
    EXPECT_EQ(gun->bulletsToReload, c.toReload);
    EXPECT_EQ(gun->ammo, c.ammo);
    EXPECT_EQ(gun->semiAuto, c.semiAuto);
    auto* extension = obj->getComponent<game::WeaponBehaviourExtention>();
    ASSERT_NE(extension, nullptr);
    // Must come first: the loop over the upgrades would pass without checking anything on an empty
    // list.
    ASSERT_FALSE(extension->zoomFOVUPGArr.empty());
    for (float fov : extension->zoomFOVUPGArr) EXPECT_FLOAT_EQ(fov, c.fullZoomFov) << "every upgrade";
    EXPECT_EQ(gun->bulletMask, shotMask());
    EXPECT_EQ(gun->fireSnd.name(), "Fire_Gun" + std::to_string(c.slot));
    // A clip reference can carry a name without a sound behind it, so each one has to resolve.
    for (const engine::AudioClipRef* clip :
         {&gun->fireSnd, &gun->reloadSnd, &gun->reloadLastSnd, &gun->noammoSnd, &gun->readySnd}) {
        EXPECT_NE(clip->get(), nullptr) << clip->name();
    }
    EXPECT_EQ(obj->getComponents<engine::AudioSource>().size(), 3u);
    EXPECT_NE(effects, nullptr);

    // The first frame lets the rack draw the gun. The active state, the audio source in firefx and
    // the firing pause are all checked after it for that reason.
    frame();
    EXPECT_TRUE(obj->activeSelf()) << "the rack draws it";
    EXPECT_EQ(gun->firefx.get(), obj->getComponents<engine::AudioSource>()[0]);
    EXPECT_DOUBLE_EQ(gun->firingPauseMinimumTime, gun->fireRate) << "drawn by the rack";
    engine::Animation* anim = gun->WeaponAnimationComponent.get();
    ASSERT_NE(anim, nullptr);
    for (const char* clip : {"Fire", "Ready", "Reload", "Neutral"}) {
        bool found = false;
        // Searched by name, so the order of the animation states is free and extra ones do no
        // harm.
        for (const auto& s : anim->states()) found = found || s->name() == clip;
        EXPECT_TRUE(found) << clip;
    }
    EXPECT_FLOAT_EQ(gun->zoomFOV, 45.0f) << "the scope's widest view until the slider moves";
    int parts = 0;
    for (engine::MeshRenderer* part : obj->getComponentsInChildren<engine::MeshRenderer>(true)) {
        ++parts;
        // A part on another layer would be missing from the weapon camera's picture.
        EXPECT_EQ(part->gameObject().layer(), kWeaponViewLayer) << part->gameObject().name();
    }
    EXPECT_GE(parts, 6) << "a model of several parts";
    // Checked again because the first frame runs start-up code that loading alone does not.
    EXPECT_EQ(engine::log::errorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(Rack, WeaponPrefab,
                         ::testing::Values(GunCase{1, 100, 400, 1.3f, 5, 1, 25, true, 10.99f},
                                           GunCase{2, 120, 450, 1.2f, 5, 5, 30, true, 9.43f},
                                           GunCase{3, 150, 500, 1.1f, 6, 6, 36, true, 7.34f},
                                           GunCase{4, 200, 600, 1.0f, 8, 8, 40, true, 6.01f},
                                           GunCase{5, 250, 800, 0.9f, 10, 10, 50, true, 5.51f},
                                           GunCase{6, 35, 150, 0.1f, 30, 30, 180, false, 21.79f},
                                           GunCase{7, 40, 170, 0.09f, 30, 30, 210, false, 21.79f},
                                           GunCase{8, 50, 200, 0.085f, 40, 40, 240, false, 21.79f}),
                         [](const auto& info) { return "Gun" + std::to_string(info.param.slot); });

}  // namespace
}  // namespace shot_test
