/*
 * Checks how the data folder is worked out from the folder the executable sits in. Each case
 * builds its layout in an empty temporary folder and compares the answer with the path expected
 * under that same root.
 */
#include "app/DataLocation.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(DataLocation, FoundFromTheExecutablesFolderInEachLayout) {
    const struct {
        const char* layout;
        std::vector<const char*> dirs;
        const char* executableDir;
        const char* expected;
    } cases[] = {
        {"installed prefix", {"usr/bin", "usr/share/ridgeline"}, "usr/bin", "usr/share/ridgeline"},
        {"Debian's games folder", {"usr/games", "usr/share/ridgeline"}, "usr/games", "usr/share/ridgeline"},
        {"build tree", {"build/release/data"}, "build/release", "build/release/data"},
        {"benchmark beside the build tree",
         {"build/release/bench", "build/release/data"},
         "build/release/bench",
         "build/release/data"},
        {"installed wins over a stray data folder",
         {"opt/bin/data", "opt/share/ridgeline"},
         "opt/bin",
         "opt/share/ridgeline"},
        {"nothing there names the installed place", {"lone"}, "lone", "share/ridgeline"},
    };
    for (const auto& c : cases) {
        // A new root for each case, so folders made for one layout cannot decide the next.
        TempDir root;
        // The last case creates only "lone", so its expected share/ridgeline beside it does not
        // exist: the answer is a path to name, not proof of a folder.
        for (const char* dir : c.dirs) fs::create_directories(root / dir);
        EXPECT_EQ(app::bundledDataDir(root / c.executableDir), root / c.expected) << c.layout;
    }
}

TEST(DataLocation, AnUnknownExecutableFolderNeverFallsBackToTheWorkingDirectory) {
    EXPECT_TRUE(app::bundledDataDir({}).empty());
}

}  // namespace
