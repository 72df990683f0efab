/*
 * Checks that the window's size and mode survive a restart and that unusable sizes do not. The
 * fixture opens a settings store in a temporary folder and installs it for the whole process;
 * windowOptions and DisplaySettings both work on that installed store. Calling restart again opens
 * the same folder anew, as the next start of the game would.
 */
#include "app/WindowRunner.h"

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Settings.h"
#include "game/front/menus/DisplaySettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using game::DisplaySettings;

// The save file of one player, opened as each start of the game opens it.
class WindowOptions : public ::testing::Test {
protected:
    WindowOptions() { restart(); }
    // Settings and the fullscreen note are process-wide, so both are reset here, or the next test
    // would inherit them.
    ~WindowOptions() override {
        engine::setSettings(nullptr);
        engine::Display::noteFullscreen(false);
    }
    void restart() { engine::setSettings(engine::SettingsStore::open(dir.str())); }

    testing_support::TempDir dir;
};

TEST_F(WindowOptions, TheWindowOpensAtTheSizeAndModeThePlayerLeft) {
    engine::RenderOptions first = app::windowOptions();
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.height, 720);
    EXPECT_FALSE(first.fullscreen);

    DisplaySettings::storeWindowSize(1600, 900);
    DisplaySettings::storeFullScreen(true);
    restart();
    engine::RenderOptions next = app::windowOptions();
    EXPECT_EQ(next.width, 1600);
    EXPECT_EQ(next.height, 900);
    EXPECT_TRUE(next.fullscreen);
}

TEST_F(WindowOptions, SizesNoWindowShouldHaveAreNotKeptAndBadStoredOnesFallBack) {
    DisplaySettings::storeWindowSize(100, 50);
    EXPECT_FALSE(engine::settings().hasKey(DisplaySettings::kWindowWidthKey)) << "a minimised window";
    // Written straight to the store, past the check in storeWindowSize that turned 100 by 50 away.
    engine::settings().setInt(DisplaySettings::kWindowWidthKey, 99999);
    // A word under a key read as a number: width and height go wrong in different ways, and each
    // gets its own log line.
    engine::settings().setString(DisplaySettings::kWindowHeightKey, "tall");
    engine::log::Capture log;
    engine::RenderOptions o = app::windowOptions();
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(log.contains("'WindowWidth' = 99999 is outside"));
    EXPECT_TRUE(log.contains("'WindowHeight' is not a whole number"));
}

}  // namespace
