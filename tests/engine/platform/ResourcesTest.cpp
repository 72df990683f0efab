/*
 * Checks how text resources are found by name and how names are kept inside the data directory.
 * The fixture builds one temporary tree as the data directory and a second one outside it, joined
 * by symbolic links, so a name can lead out by its spelling or through a link. Refusals are told
 * from plain absence by the log, since both come back as nullopt.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// The data directory is one setting for the whole process, so SetUp remembers the old value and
// TearDown puts it back even when a test has pointed it elsewhere.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Resources::dataDir();
        data.write("GameData.json", "{\"coins\": 500}");
        data.write("Credits.txt", "made by us");
        // Both Exact and Exact.json exist with different contents, which shows that the bare name
        // is tried before an extension is added.
        data.write("Exact", "no extension");
        data.write("Exact.json", "with extension");
        data.write("Empty.txt", "");
        data.write("levels/one.json", "{}");
        outside.write("secret.txt", "keep out");
        fs::create_symlink(outside.path(), data / "outlink");
        fs::create_symlink(outside / "secret.txt", data / "secretlink.txt");
        fs::create_symlink(data / "Credits.txt", data / "alias.txt");
        Resources::setDataDir(data.path());
    }
    void TearDown() override { Resources::setDataDir(previous); }

    testing_support::TempDir data;
    testing_support::TempDir outside;
    std::string previous;
};

TEST_F(ResourcesTest, LoadsByNameTryingExactThenJsonThenTxt) {
    EXPECT_EQ(Resources::loadText("GameData"), "{\"coins\": 500}");
    EXPECT_EQ(Resources::loadText("Credits"), "made by us");
    EXPECT_EQ(Resources::loadText("Exact"), "no extension");
    EXPECT_EQ(Resources::loadText("levels/one"), "{}");
    EXPECT_EQ(Resources::loadText("Empty"), "") << "an empty file is present, not absent";
    EXPECT_EQ(Resources::loadText("alias"), "made by us") << "links that stay inside are fine";
}

TEST_F(ResourcesTest, AbsentIsNotAnError) {
    engine::log::Capture capture;
    const std::size_t errorsBefore = engine::log::errorCount();
    EXPECT_EQ(Resources::loadText("Missing"), std::nullopt);
    EXPECT_EQ(Resources::loadText("levels"), std::nullopt) << "a directory is not a text resource";
    EXPECT_EQ(engine::log::errorCount(), errorsBefore) << capture.text();
    Resources::setDataDir(data / "does-not-exist");
    EXPECT_EQ(Resources::loadText("GameData"), std::nullopt);
    EXPECT_EQ(engine::log::errorCount(), errorsBefore) << capture.text();
}

TEST_F(ResourcesTest, NamesThatLeaveTheDataDirectoryAreRefused) {
    // The explicit length 17 keeps the bytes after the NUL; without it the string would end after
    // 8 characters as the valid name GameData.
    const std::vector<std::string> escapes = {
        "../secret.txt",      "levels/../../secret.txt", (outside / "secret.txt").string(),     "/etc/passwd",
        "outlink/secret.txt", "secretlink.txt",          std::string("GameData\0/../../x", 17), "",
    };
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        engine::log::Capture capture;
        EXPECT_EQ(Resources::resolveDataPath(name), std::nullopt);
        EXPECT_EQ(Resources::loadText(name), std::nullopt);
        EXPECT_TRUE(capture.contains("error: resources: refusing")) << capture.text();
    }
}

TEST_F(ResourcesTest, AnExtensionCandidateThatEscapesIsRefusedToo) {
    engine::log::Capture capture;
    // Neither the bare name nor a .json file exists, so the .txt candidate is the one that meets
    // the link.
    EXPECT_EQ(Resources::loadText("secretlink"), std::nullopt);
    EXPECT_TRUE(capture.contains("refusing 'secretlink.txt'")) << capture.text();
}

TEST_F(ResourcesTest, ResolvedPathsStayInsideEvenForFilesNotYetThere) {
    const std::optional<fs::path> p = Resources::resolveDataPath("levels/new.json");
    ASSERT_TRUE(p);
    // The temporary path may itself run through a link, so the expected path starts from its
    // canonical form.
    EXPECT_EQ(*p, fs::canonical(data.path()) / "levels" / "new.json");
}

}  // namespace
