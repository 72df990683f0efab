/*
 * Checks which gun a rack draws: the first one at start-up, a chosen slot, and the fallback when
 * that slot holds nothing. The fixture fills three slots with guns that count how often they are
 * initialised, under a player kept inactive so that a test decides when the rack wakes. Two tests
 * call selectWeapon directly, while the first leaves the drawing to the first frame.
 */
#include "kit/WeaponRack.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CountingWeapon : kit::RackWeapon {
    int drawn = 0;
    void InitializeWeapon() override { ++drawn; }
};

struct Rack : ::testing::Test {
    engine::World world;
    kit::WeaponRack* rack = nullptr;
    std::vector<CountingWeapon*> guns;

    Rack() {
        engine::GameObject* player = world.createObject("FPS Player");
        player->setActive(false);
        rack = player->addComponent<kit::WeaponRack>();
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject* gun = world.createObject("Gun" + std::to_string(i), &player->transform());
            guns.push_back(gun->addComponent<CountingWeapon>());
            rack->weaponOrder.push_back(gun);
        }
    }
    bool drawnOnly(int slot) {
        // All three guns are checked, so a second gun left active fails too. activeSelf is a gun's
        // own flag and holds even under the inactive player. Slots count from 1 and guns from 0,
        // so slot must lie in 1 to 3.
        for (int s = 1; s <= 3; ++s) {
            if (guns[static_cast<size_t>(s - 1)]->gameObject().activeSelf() != (s == slot)) return false;
        }
        return rack->currentWeapon == slot &&
               rack->currentWeaponBehavior() == guns[static_cast<size_t>(slot - 1)];
    }
};

TEST_F(Rack, TheFirstWeaponIsReadAtTheFirstFrameNotBefore) {
    rack->firstWeapon = 2;
    rack->gameObject().setActive(true);
    // Written after the wake, as the level controller does, and still in time.
    rack->firstWeapon = 3;
    // 0 means that no gun is drawn yet: waking the rack alone selects nothing.
    EXPECT_EQ(rack->currentWeapon, 0);
    world.tick(0.016f);
    EXPECT_TRUE(drawnOnly(3));
    EXPECT_EQ(guns[2]->drawn, 1);
    EXPECT_FALSE(rack->switching);
}

TEST_F(Rack, AnEmptyOrUnknownSlotDrawsTheFirstGun) {
    for (int slot : {0, 4, -1}) {
        engine::log::Capture log;
        rack->selectWeapon(slot);
        EXPECT_TRUE(drawnOnly(1)) << "slot " << slot;
        EXPECT_TRUE(log.contains("no gun in slot " + std::to_string(slot))) << log.text();
    }
    // The destroyed gun's slot stays in the order but is empty, so asking for slot 2 draws slot 1.
    world.destroy(&guns[1]->gameObject());
    world.tick(0.016f);
    rack->selectWeapon(2);
    EXPECT_EQ(rack->currentWeapon, 1);
}

TEST_F(Rack, AnEmptyRackDrawsNothing) {
    rack->weaponOrder.clear();
    engine::log::Capture log;
    rack->selectWeapon(1);
    EXPECT_EQ(rack->currentWeapon, 0);
    EXPECT_EQ(rack->currentWeaponBehavior(), nullptr);
    EXPECT_TRUE(log.contains("the rack holds no gun"));
}

}  // namespace
