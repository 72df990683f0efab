/*
 * Covers what opening a store does when the file or directory it is given can't be used as it
 * stands. Damaged databases must be moved aside unchanged and replaced by a new store, empty and
 * healthy files must stay where they are, and unusable or write-protected places must lead to an
 * in-memory store. The tests prepare a directory, open the store under a log capture, then compare
 * file bytes, file names and messages.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RawSqlite.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// A file that can't be opened reads as an empty string, so comparing with non-empty contents also
// proves that the file exists.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces old contents; the temporary stream is closed at the end of the statement, so the bytes
// are in place before a store opens the file.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

bool isCompanion(const fs::path& p) {
    return p.string().ends_with("-wal") || p.string().ends_with("-shm");
}

// Matches the marker anywhere in the name, so companions count too. The result is sorted because
// directory iteration has no fixed order.
std::vector<fs::path> corruptFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The moved-aside databases themselves, without their -wal/-shm companions.
std::vector<fs::path> mainCorruptFiles(const fs::path& dir) {
    std::vector<fs::path> found = corruptFiles(dir);
    std::erase_if(found, isCompanion);
    return found;
}

class SettingsRecoveryTest : public ::testing::Test {
protected:
    fs::path file() const { return dir / "settings.db"; }

    // A real store with enough rows to span several pages, closed cleanly.
    void writeRealStore() {
        auto store = SettingsStore::open(dir.str());
        store->batch([](SettingsStore& s) {
            // 400 values of 64 bytes make 25600 bytes, more than the 12288 reached by the
            // page-overwriting case. The batch writes them in one commit.
            for (int i = 0; i < 400; ++i) s.setString("key" + std::to_string(i), std::string(64, 'v'));
        });
    }

    // key1 is one of the rows from writeRealStore, so its absence shows that no old data was
    // carried over. Coins is read through a second store to show that it reached the file.
    void expectFreshUsableStore(SettingsStore& store) {
        EXPECT_FALSE(store.inMemory());
        EXPECT_EQ(store.path(), file().string());
        EXPECT_FALSE(store.hasKey("key1"));
        store.setInt("Coins", 42);
        EXPECT_EQ(SettingsStore::open(dir.str())->getInt("Coins", 0), 42);
    }

    testing_support::TempDir dir;
};

// One way to spoil the database in place, with the name that is shown when its case fails.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

TEST_F(SettingsRecoveryTest, DamagedFileIsMovedAsideUntouchedAndAFreshStoreIsUsed) {
    // The cases range from a file that was never a database to one that SQLite itself accepts but
    // whose table has the wrong columns. The last one cuts the file to a third of its size.
    const std::vector<Damage> damages = {
        {"text instead of a database",
         [](const fs::path& f) { writeFile(f, std::string(5000, 'g') + "this is not a database\n"); }},
        {"database header followed by noise",
         [](const fs::path& f) {
             // The explicit length 16 keeps the NUL that ends the SQLite header string.
             std::string bytes("SQLite format 3\0", 16);
             // A formula instead of random bytes gives the same noise on each run: 7, 138, 18 and
             // so on.
             for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) % 251);
             writeFile(f, bytes);
         }},
        {"overwritten pages",
         [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing contents, where a plain
             // output stream would empty the file.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // The first 4096 bytes stay intact, so the header still looks right and the damage
             // lies further in.
             io.seekp(4096);
             const std::string noise(8192, '\x5a');
             io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
         }},
        {"another program's database",
         [](const fs::path& f) {
             // The old file goes first, since its own settings table would make the CREATE TABLE
             // fail.
             fs::remove(f);
             platform_test::RawSqlite(f, platform_test::RawSqlite::Mode::Create)
                 .exec("CREATE TABLE settings(name TEXT, payload BLOB)");
         }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Copies moved aside by the previous case would otherwise be counted in this one, which
        // expects exactly one.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        writeRealStore();
        damage.apply(file());
        writeFile(file().string() + "-wal", "stale log");
        // Taken after the damage and before the open, so it is the state that must be preserved.
        const std::string damagedBytes = readFile(file());

        engine::log::Capture capture;
        auto store = SettingsStore::open(dir.str());

        const std::vector<fs::path> moved = mainCorruptFiles(dir.path());
        ASSERT_EQ(moved.size(), 1u) << capture.text();
        const fs::path& aside = moved[0];
        EXPECT_EQ(readFile(aside), damagedBytes) << "the damaged file must be kept byte for byte";
        EXPECT_EQ(readFile(aside.string() + "-wal"), "stale log") << "its log goes with it";
        EXPECT_TRUE(capture.contains("error: settings:")) << capture.text();
        EXPECT_TRUE(capture.contains(file().string())) << capture.text();
        EXPECT_TRUE(capture.contains(aside.string())) << capture.text();
        expectFreshUsableStore(*store);
    }
}

TEST_F(SettingsRecoveryTest, CorruptNameFollowsTheTimestampPattern) {
    writeFile(file(), "garbage");
    auto store = SettingsStore::open(dir.str());
    const std::vector<fs::path> moved = mainCorruptFiles(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    const std::string name = moved[0].filename().string();
    const std::string prefix = "settings.db.corrupt-";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
    const std::string stamp = name.substr(prefix.size());
    ASSERT_EQ(stamp.size(), 15u) << name;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // Index 8 must be the dash, with digits at 0 to 7 and 9 to 14. The cast is needed because
        // isdigit is undefined for negative char values.
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << name;
    }
}

// The opens follow each other at once, so their timestamps may be equal; if one copy replaced
// another, fewer than three contents would be left.
TEST_F(SettingsRecoveryTest, RepeatedCorruptionKeepsEveryDamagedCopy) {
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        writeFile(file(), bytes);
        // Clears companions left by the previous pass, so they are not paired with the new
        // garbage. Removing a file that isn't there is no error.
        fs::remove(file().string() + "-wal");
        fs::remove(file().string() + "-shm");
        SettingsStore::open(dir.str());
    }
    std::vector<std::string> kept;
    for (const fs::path& p : mainCorruptFiles(dir.path())) kept.push_back(readFile(p));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(SettingsRecoveryTest, EmptyFileIsAFreshDatabaseNotACorruptOne) {
    // SQLite takes a zero-length file as a new, empty database, so nothing needs to be kept aside.
    writeFile(file(), "");
    engine::log::Capture capture;
    auto store = SettingsStore::open(dir.str());
    EXPECT_TRUE(corruptFiles(dir.path()).empty());
    EXPECT_FALSE(capture.contains("error")) << capture.text();
    expectFreshUsableStore(*store);
}

TEST_F(SettingsRecoveryTest, HealthyFileIsNeverMovedAside) {
    writeRealStore();
    auto store = SettingsStore::open(dir.str());
    EXPECT_TRUE(corruptFiles(dir.path()).empty());
    // key399 is the last row written by writeRealStore, so the end of the data is checked too.
    EXPECT_EQ(store->getString("key399", ""), std::string(64, 'v'));
}

TEST_F(SettingsRecoveryTest, UnusableSaveDirectoryGivesAnInMemoryStoreAndAClearMessage) {
    writeFile(dir / "plainfile", "x");
    // The first path can't be created because its parent is a file, the second exists but is no
    // directory, and the third is empty, which gives '' in the message.
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"below a regular file", dir / "plainfile" / "ridgeline"},
        {"the directory is a regular file", dir / "plainfile"},
        {"no directory named", fs::path()},
    };
    for (const auto& [name, saveDir] : cases) {
        SCOPED_TRACE(name);
        engine::log::Capture capture;
        auto store = SettingsStore::open(saveDir.string());
        EXPECT_TRUE(store->inMemory());
        EXPECT_TRUE(
            capture.contains("error: settings: save directory '" + saveDir.string() + "' cannot be used"))
            << capture.text();
        store->setInt("Coins", 9);
        EXPECT_EQ(store->getInt("Coins", 0), 9);
    }
    EXPECT_EQ(readFile(dir / "plainfile"), "x");
}

TEST_F(SettingsRecoveryTest, WriteProtectionGivesAnInMemoryStoreAndLeavesTheFileAlone) {
    // Root passes the permission checks, so the opens below would succeed and the expectations
    // would fail.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
    const fs::path lockedDir = dir / "locked";
    const fs::path lockedFile = dir / "settings.db";
    fs::create_directories(lockedDir);
    // Both stores are temporaries that close at the end of their statement, so the bytes read next
    // are settled.
    SettingsStore::open(lockedDir.string())->setInt("Coins", 7);
    SettingsStore::open(dir.str())->setInt("Coins", 8);
    const std::string dirBytes = readFile(lockedDir / "settings.db");
    const std::string fileBytes = readFile(lockedFile);
    // Without write permission on the directory, SQLite can't create the log files it needs beside
    // a database that is itself writable.
    fs::permissions(lockedDir, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(lockedFile, fs::perms::owner_read);

    // In order: a directory that can't be created, a database in a locked directory, and a
    // read-only database in a writable directory. In the last, a rename would be possible, so the
    // file could be moved aside by mistake.
    for (const fs::path& saveDir : {lockedDir / "new", lockedDir, dir.path()}) {
        SCOPED_TRACE(saveDir);
        engine::log::Capture capture;
        auto store = SettingsStore::open(saveDir.string());
        EXPECT_TRUE(store->inMemory());
        EXPECT_TRUE(capture.contains("error: settings:")) << capture.text();
    }
    // Write access returns before the final open, and because entries can't be deleted from a
    // directory that lacks it.
    fs::permissions(lockedDir, fs::perms::owner_all);
    fs::permissions(lockedFile, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(lockedDir / "settings.db"), dirBytes);
    EXPECT_EQ(readFile(lockedFile), fileBytes);
    EXPECT_TRUE(corruptFiles(dir.path()).empty());
    EXPECT_TRUE(corruptFiles(lockedDir).empty());
    EXPECT_EQ(SettingsStore::open(dir.str())->getInt("Coins", 0), 8);
}

}  // namespace
