/*
 * Checks how the save, state and data directories are worked out from environment variables.
 * Variables are changed through ScopedEnv objects in nested blocks, so one case's values are
 * undone before the next case sets its own, while HOME stays fixed for the whole first test.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include "ScopedEnv.h"

namespace {

using platform_test::ScopedEnv;

TEST(PathsTest, SaveAndStateDirectoriesFollowTheXdgRules) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        ScopedEnv state("XDG_STATE_HOME", std::nullopt);
        EXPECT_EQ(engine::defaultSaveDir(), "/home/player/.local/share/ridgeline");
        EXPECT_EQ(engine::defaultStateDir(), "/home/player/.local/state/ridgeline");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv state("XDG_STATE_HOME", "/xdg/state");
        EXPECT_EQ(engine::defaultSaveDir(), "/xdg/data/ridgeline");
        EXPECT_EQ(engine::defaultStateDir(), "/xdg/state/ridgeline");
    }
    {
        // A relative path and an empty string both count as unset, so each lookup falls back to
        // its path under HOME.
        ScopedEnv data("XDG_DATA_HOME", "relative/data");
        ScopedEnv state("XDG_STATE_HOME", "");
        EXPECT_EQ(engine::defaultSaveDir(), "/home/player/.local/share/ridgeline")
            << "relative values are ignored";
        EXPECT_EQ(engine::defaultStateDir(), "/home/player/.local/state/ridgeline");
    }
}

TEST(PathsTest, DataDirectoryPrefersTheEnvironment) {
    {
        // The block ends this override before the variable is unset below, where the directory
        // passed by the caller is used.
        ScopedEnv env("RIDGELINE_DATA_DIR", "/opt/ridgeline/data");
        EXPECT_EQ(engine::defaultDataDir("/built/data"), "/opt/ridgeline/data");
    }
    ScopedEnv env("RIDGELINE_DATA_DIR", std::nullopt);
    EXPECT_EQ(engine::defaultDataDir("/built/data"), "/built/data");
}

}  // namespace
