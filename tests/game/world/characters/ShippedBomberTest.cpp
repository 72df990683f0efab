/*
 * Shoots the bomber prefab, wearing the bomb vest prefab, in the head and in the body, and checks
 * which death follows. Each test calls build() first, since it loads gun, bomber and vest and
 * fills the members the test reads. The outcome is read from the vest's active flag, its detonated
 * flag and the behaviour's animation state.
 */
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <gtest/gtest.h>

namespace characters_test {
namespace {

using Anim = game::CharacterAnimEnum;

// The shipped bomber with the shipped bomb vest strapped on, shot with the shipped rifle.
class ShippedBomberTest : public shot_test::ShotWorld {
protected:
    // Results are left in members because ASSERT_ macros need a function that returns void.
    void build() {
        useGunPrefab("prefabs/weapons/Gun1");
        bomber = engine::SceneLoader::instantiatePrefab(world, "prefabs/characters/Bomber");
        ASSERT_NE(bomber, nullptr);
        bomber->transform().setPosition({0, 0, 25});
        behaviour = bomber->getComponent<game::CharacterBehaviour>();
        ASSERT_NE(behaviour, nullptr);
        ASSERT_TRUE(behaviour->HeadshotKill);
        vest = engine::SceneLoader::instantiatePrefab(world, "prefabs/explosives/BombVest",
                                                      &bomber->transform());
        ASSERT_NE(vest, nullptr);
        vest->transform().setLocalPosition({0, 1.1f, 0.2f});
        // The link is made by hand here, since the vest is a separate prefab parented to the
        // bomber.
        behaviour->explosiveObject = vest->getComponent<game::ExplosiveObject>();
        ASSERT_NE(behaviour->explosiveObject.get(), nullptr);
        head = find(bomber->transform(), "Head");
        ASSERT_NE(head, nullptr);
        settle();
        // With no spread the shot goes where aimAt() points, so the hit does not depend on chance.
        gun->shotSpread = 0;
    }

    // Depth first, starting with the transform itself; returns the first match, or null when no
    // name fits.
    static engine::Transform* find(engine::Transform& t, const std::string& name) {
        if (t.gameObject().name() == name) return &t;
        for (int i = 0; i < t.childCount(); ++i) {
            if (engine::Transform* found = find(*t.child(i), name)) return found;
        }
        return nullptr;
    }

    engine::GameObject* bomber = nullptr;
    game::CharacterBehaviour* behaviour = nullptr;
    engine::GameObject* vest = nullptr;
    engine::Transform* head = nullptr;
};

TEST_F(ShippedBomberTest, AHeadShotDropsTheBomberWithHisBombUnexploded) {
    build();
    aimAt(head->position());
    tapFire();
    ASSERT_TRUE(behaviour->isDead);
    EXPECT_FALSE(vest->activeSelf());
    EXPECT_FALSE(behaviour->explosiveObject->detonated);
    EXPECT_EQ(behaviour->_currentAnimstate, behaviour->_deathAnimState);
}

TEST_F(ShippedBomberTest, ABodyShotSetsOffHisBomb) {
    build();
    // Aims 0.6 above the bomber's origin, lower than the vest, which hangs at a local height of
    // 1.1.
    aimAt(bomber->transform().position() + engine::Vec3{0, 0.6f, 0});
    tapFire();
    ASSERT_TRUE(behaviour->isDead);
    EXPECT_TRUE(vest->activeSelf());
    EXPECT_TRUE(behaviour->explosiveObject->detonated);
    EXPECT_EQ(behaviour->_currentAnimstate, Anim::flying_back_death);
}

}  // namespace
}  // namespace characters_test
