#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/platform/Settings.h"
#include "game/base/state/SessionManager.h"

namespace {

using game::SessionManager;
using SingleSceneTemplate::Constants;

// The defaults are taken once per process, so each case runs in a freshly started copy of this binary
// ("threadsafe" death tests re-execute it) where nothing has touched SessionManager yet.
class SessionManagerFirstUse : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SessionManagerFirstUse, TakesTheEquippedGunsFromTheStoreOnce) {
    EXPECT_EXIT(
        {
            engine::setSettings(engine::SettingsStore::openInMemory());
            engine::settings().setInt(Constants::KEY_EQUIPED_WEAPON, 3);
            engine::settings().setInt(Constants::KEY_EQUIPED_WEAPON_ASSULT, 6);
            const int firstRead = SessionManager::currentSelectedGunIndex();
            // Later store writes are not read back; the store's equip action updates the field itself.
            engine::settings().setInt(Constants::KEY_EQUIPED_WEAPON, 1);
            std::cerr << "guns " << firstRead << " " << SessionManager::currentSelectedGunIndex() << " "
                      << SessionManager::currentSelectedGunIndexAssult() << std::endl;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "guns 4 4 7");
}

TEST_F(SessionManagerFirstUse, EmptyStoreGivesTheFirstGunOfEachKindAndTheDefaults) {
    EXPECT_EXIT(
        {
            engine::setSettings(engine::SettingsStore::openInMemory());
            // Touching any field first must still run the initialiser for all of them.
            const int level = SessionManager::currentLevelNumber();
            std::cerr << "guns " << SessionManager::currentSelectedGunIndex() << " "
                      << SessionManager::currentSelectedGunIndexAssult() << " level " << level << " screen "
                      << SessionManager::screenNo() << " total " << SessionManager::totalLevels() << " scene "
                      << Constants::sceneName(SessionManager::loadingSceneIndex()) << " flags "
                      << SessionManager::isFirstLaunch() << SessionManager::isSlowMotion()
                      << SessionManager::LEVEL_END() << SessionManager::shouldEnableLevelSelection()
                      << " kills " << SessionManager::killCount() << std::endl;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "guns 1 1 level 0 screen 0 total 20 scene MenuScene flags 1000 kills 0");
}

}  // namespace
