/*
 * Checks that PlayerPrefManager finds a gun's upgrade index under a settings key ending in the
 * gun's number, and that reading leaves the store unchanged. Each case gets its own in-memory
 * store.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/base/state/PlayerPrefManager.h"

namespace {

using game::PlayerPrefManager;

class PlayerPrefManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setSettings(engine::SettingsStore::openInMemory()); }
    void TearDown() override { engine::setSettings(nullptr); }
};

TEST_F(PlayerPrefManagerTest, ReadsTheUpgradeKeyOfExactlyThatGun) {
    // Guns 0 and 12 are set and gun 1 is not, so a lookup that matched just the start of "12"
    // would return 5 instead of 0.
    engine::settings().setInt("KEY_UPGRADE_INDEX_WEAPON0", 2);
    engine::settings().setInt("KEY_UPGRADE_INDEX_WEAPON12", 5);
    EXPECT_EQ(PlayerPrefManager::getUpdateIndexOfWeapon(0), 2);
    EXPECT_EQ(PlayerPrefManager::getUpdateIndexOfWeapon(12), 5);
    EXPECT_EQ(PlayerPrefManager::getUpdateIndexOfWeapon(1), 0);
}

TEST_F(PlayerPrefManagerTest, AnUnwrittenUpgradeKeyReadsZeroAndIsNeverCreated) {
    engine::settings().setInt("equiepdWeapon", 4);
    // Repeated rounds would expose a read that writes a value which later reads pick up.
    for (int round = 0; round < 3; ++round) {
        for (int gun = 0; gun < 8; ++gun) EXPECT_EQ(PlayerPrefManager::getUpdateIndexOfWeapon(gun), 0);
    }
    for (int gun = 0; gun < 8; ++gun) {
        EXPECT_FALSE(engine::settings().hasKey("KEY_UPGRADE_INDEX_WEAPON" + std::to_string(gun)));
    }
}

}  // namespace
