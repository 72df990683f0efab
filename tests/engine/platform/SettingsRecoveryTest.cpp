/*
 * Damages, blocks or write-protects a settings file and checks what SettingsStore::open makes of
 * it. A typical test prepares the file on disk, starts a log capture, opens the store, then
 * compares three things: the files left in the folder, the logged messages and what the store
 * returns. The order matters, because the capture should hold only messages from the open under
 * test, and setup stores must be closed before their file is altered.
 */
#include <fmt/format.h>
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
#include "support/WriteProtect.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// SQLite names its log and shared-memory files by adding a suffix to the database name. Testing
// the end of the path therefore also recognises the companions of a moved-aside file.
bool isCompanion(const fs::path& p) {
    return p.string().ends_with("-wal") || p.string().ends_with("-shm");
}

// Finds moved-aside files by the marker in their names, companions included. The result is sorted
// because directory_iterator gives no fixed order.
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
            for (int i = 0; i < 400; ++i) s.setString("key" + std::to_string(i), std::string(64, 'v'));
        });
    }

    // Proves that the store is file-backed, holds none of the old rows and can save. The second
    // open happens while the first store is still open, so it finds 42 only if setInt has already
    // committed it.
    void expectFreshUsableStore(SettingsStore& store) {
        EXPECT_FALSE(store.inMemory());
        EXPECT_EQ(store.path(), file().string());
        EXPECT_FALSE(store.hasKey("key1"));
        store.setInt("Coins", 42);
        EXPECT_EQ(SettingsStore::open(dir.str())->getInt("Coins", 0), 42);
    }

    testing_support::TempDir dir;
};

// One way to spoil a database; apply receives the path of a healthy file that no store has open.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

TEST_F(SettingsRecoveryTest, DamagedFileIsMovedAsideUntouchedAndAFreshStoreIsUsed) {
    const std::vector<Damage> damages = {
        {"text instead of a database",
         [](const fs::path& f) { writeFile(f, std::string(5000, 'g') + "this is not a database\n"); }},
        {"database header followed by noise",
         [](const fs::path& f) {
             // The explicit length of 16 keeps the NUL that ends SQLite's file header string;
             // without it the constructor would stop at 15 bytes.
             std::string bytes("SQLite format 3\0", 16);
             // A fixed formula gives the same noise on each run: the first bytes are 7, 138 and
             // 18.
             for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) % 251);
             writeFile(f, bytes);
         }},
        {"overwritten pages",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // The first 4096 bytes stay intact, so the header still looks valid and the damage
             // shows only when later pages are read.
             io.seekp(4096);
             const std::string noise(8192, '\x5a');
             io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
         }},
        {"another program's database",
         [](const fs::path& f) {
             fs::remove(f);
             // The temporary connection closes at the end of the statement. What remains is a
             // valid SQLite file whose settings table has other columns than the store's.
             platform_test::RawSqlite(f, platform_test::RawSqlite::Mode::Create)
                 .exec("CREATE TABLE settings(name TEXT, payload BLOB)");
         }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each kind of damage starts in an empty folder, otherwise copies moved aside in earlier
        // rounds would break the count of one.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        writeRealStore();
        damage.apply(file());
        // Planted after the damage, so that a log is present when the store opens and can be seen
        // to move with its database.
        writeFile(file().string() + "-wal", "stale log");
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
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
    const std::string stamp = name.substr(prefix.size());
    // Eight digits, a dash at index 8 and six more digits make 15 characters.
    ASSERT_EQ(stamp.size(), 15u) << name;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << name;
    }
}

// The three rounds run without a pause, so names built from the time alone could coincide.
// Comparing the sorted contents shows that no copy replaced another, whatever the files are
// called.
TEST_F(SettingsRecoveryTest, RepeatedCorruptionKeepsEveryDamagedCopy) {
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        writeFile(file(), bytes);
        // Removes what the previous round's fresh store may have left, so the new garbage is not
        // paired with a log from another database. Removing a missing file is not an error.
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
    // SQLite treats a file of zero length as a new, empty database, so there is nothing to move
    // aside.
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
    // key399 is the last of the 400 rows written, so the read covers the end of the data.
    EXPECT_EQ(store->getString("key399", ""), std::string(64, 'v'));
}

TEST_F(SettingsRecoveryTest, ADamagedPageCostsOnlyTheRowsOnIt) {
    writeRealStore();
    // A leaf in the middle of the table: the rows before and after it still read.
    {
        std::fstream io(file(), std::ios::in | std::ios::out | std::ios::binary);
        // With pages of 4096 bytes this is offset 24576, the start of the seventh page, and the
        // noise covers exactly that page.
        io.seekp(4096 * 6);
        const std::string noise(4096, '\x5a');
        io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    engine::log::Capture capture;
    auto store = SettingsStore::open(dir.str());
    ASSERT_EQ(mainCorruptFiles(dir.path()).size(), 1u) << capture.text();
    int kept = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string value = store->getString("key" + std::to_string(i), "");
        // A lost row gives the default, and no stored value is empty, so an empty result means the
        // row is gone.
        if (value.empty()) continue;
        EXPECT_EQ(value, std::string(64, 'v'));
        ++kept;
    }
    // A row takes roughly 75 bytes, so one page holds about fifty. Losing a single leaf leaves
    // well over 300 rows, while keeping all 400 would mean that the noise missed the table.
    EXPECT_GT(kept, 300) << capture.text();
    EXPECT_LT(kept, 400) << capture.text();
    EXPECT_TRUE(
        capture.contains(fmt::format("started fresh settings with the {} rows that still read", kept)))
        << capture.text();
    // Kept in the new file, not only in memory.
    EXPECT_EQ(SettingsStore::open(dir.str())->getString("key0", ""), std::string(64, 'v'));
    EXPECT_EQ(store->unsavedChanges(), 0u);
}

TEST_F(SettingsRecoveryTest, UnusableSaveDirectoryGivesAnInMemoryStoreAndAClearMessage) {
    // A regular file stands where a directory is needed, so the folder can be neither used nor
    // created beneath it.
    writeFile(dir / "plainfile", "x");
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
        EXPECT_NE(store->saveProblem().find("cannot be used"), std::string::npos) << store->saveProblem();
        // The store must still work for the session even though nothing can reach the disk.
        store->setInt("Coins", 9);
        EXPECT_EQ(store->getInt("Coins", 0), 9);
    }
    EXPECT_EQ(readFile(dir / "plainfile"), "x");
}

// A save that reads but cannot be written: its data loads, changes are held and said to be unsaved, the
// file is left alone, and once writing works again the held changes land with the next commit.
TEST_F(SettingsRecoveryTest, AnUnwritableSaveLoadsItsDataAndWritesTheHeldChangesOnceItCan) {
    // Pairs the path to protect with the words that saveProblem must then contain.
    struct Case {
        const char* protect;  // relative to the save folder
        const char* problem;
    };
    const Case cases[] = {
        {"settings.db", "write-protected"},
        {"settings.db-wal", "write-protected"},
        {"settings.db-shm", "write-protected"},
        {".", "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protect);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        SettingsStore::open(dir.str())->setInt("Coins", 4321);
        // A clean close removes SQLite's companion files, so the one to be protected is first
        // created again, empty.
        for (const char* companion : {"settings.db-wal", "settings.db-shm"}) {
            if (std::string(c.protect) == companion) writeFile(dir / companion, "");
        }
        const std::string bytes = readFile(file());
        testing_support::WriteProtect protect(dir / c.protect);
        // GTEST_SKIP returns from the whole test, so the remaining cases are not tried either.
        if (!protect.active()) GTEST_SKIP() << "cannot write-protect files here";

        engine::log::Capture capture;
        auto store = SettingsStore::open(dir.str());
        EXPECT_FALSE(store->inMemory());
        EXPECT_EQ(store->getInt("Coins", 0), 4321) << capture.text();
        store->setInt("Coins", 4400);
        EXPECT_EQ(store->getInt("Coins", 0), 4400);
        EXPECT_NE(store->saveProblem().find(c.problem), std::string::npos) << store->saveProblem();
        // Only the change to Coins is pending; loading the old value does not count.
        EXPECT_EQ(store->unsavedChanges(), 1u);
        EXPECT_TRUE(capture.contains("error: settings:")) << capture.text();
        EXPECT_TRUE(corruptFiles(dir.path()).empty());
        EXPECT_EQ(readFile(file()), bytes);

        protect.lift();
        // Lifting the protection writes nothing by itself. This set triggers the commit that also
        // carries the held 4400.
        store->setInt("XP", 10);
        EXPECT_EQ(store->saveProblem(), "");
        EXPECT_EQ(store->unsavedChanges(), 0u);
        // Closing the store first means that both values below can only come from the file.
        store.reset();
        auto reopened = SettingsStore::open(dir.str());
        EXPECT_EQ(reopened->getInt("Coins", 0), 4400);
        EXPECT_EQ(reopened->getInt("XP", 0), 10);
    }
}

}  // namespace
