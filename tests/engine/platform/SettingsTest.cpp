/*
 * Checks the process-wide access point to the settings, both before a store has been set and after
 * the app has set one. The store is shared by all tests in the process, so the fixture clears it
 * after each one.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::setSettings(nullptr); }
};

TEST_F(SettingsTest, UseBeforeOpenGivesOneInMemoryStoreWithOneWarning) {
    // Starts from no store, whatever ran before.
    engine::setSettings(nullptr);
    engine::log::Capture capture;
    engine::settings().setInt("Coins", 3);
    EXPECT_EQ(engine::settings().getInt("Coins", 0), 3) << "the lazily made store must be kept";
    EXPECT_TRUE(engine::settings().inMemory());
    const std::string text = capture.text();
    const auto first = text.find("warn: settings:");
    ASSERT_NE(first, std::string::npos) << text;
    // The second search begins past the first hit, so any repeated warning is found.
    EXPECT_EQ(text.find("warn: settings:", first + 1), std::string::npos) << text;
}

TEST_F(SettingsTest, GameCodeReachesTheStoreTheAppOpened) {
    testing_support::TempDir dir;
    engine::setSettings(engine::SettingsStore::open(dir.str()));
    engine::settings().setInt("LevelsUnlocked", 4);
    EXPECT_EQ(engine::settings().path(), (dir / "settings.db").string());
    // Replaces the app's store first, so the 4 comes from a newly opened one.
    engine::setSettings(nullptr);
    EXPECT_EQ(engine::SettingsStore::open(dir.str())->getInt("LevelsUnlocked", 0), 4);
}

}  // namespace
