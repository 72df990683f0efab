/*
 * Checks the contract of SettingsStore: typed values, conversions between types, keys, durability,
 * batches and writes blocked by another program. Values go in and out through the store, while a
 * separate RawSqlite connection to the same file shows what has really been committed. Tests that
 * need no file use an in-memory store. The put and get helpers let one table of variant values
 * drive the int, float and string methods alike.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "RawSqlite.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using engine::SettingsStore;
using platform_test::RawSqlite;
using Value = std::variant<int, float, std::string>;

// Calls the setter that matches the type held by the variant. The branches are if constexpr
// because the lambda is compiled once for each type, and a call such as setInt with a string would
// not compile.
void put(SettingsStore& store, const std::string& key, const Value& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int>) store.setInt(key, x);
            if constexpr (std::is_same_v<T, float>) store.setFloat(key, x);
            if constexpr (std::is_same_v<T, std::string>) store.setString(key, x);
        },
        v);
}

// Reads `key` as the type of `def`, with `def` as the caller's default.
Value get(const SettingsStore& store, const std::string& key, const Value& def) {
    // The lambda needs its declared return type: the three branches return int, float and string,
    // but std::visit requires one common type.
    return std::visit(
        [&](const auto& d) -> Value {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, int>) return store.getInt(key, d);
            if constexpr (std::is_same_v<T, float>) return store.getFloat(key, d);
            if constexpr (std::is_same_v<T, std::string>) return store.getString(key, d);
        },
        def);
}

// A default of the same type as `v` that no case below uses as a value.
Value sentinelLike(const Value& v) {
    // Reading with such a default separates a stored value from a missing one. With 0 as the
    // default, a lost zero would look like a successful read.
    if (std::holds_alternative<int>(v)) return 123456789;
    if (std::holds_alternative<float>(v)) return -98765.5f;
    return std::string("<default>");
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // Can be called repeatedly within a test; each call opens another store on the same file.
    std::unique_ptr<SettingsStore> openFile() { return SettingsStore::open(dir.str()); }
    std::filesystem::path file() const { return dir / "settings.db"; }

    // gtest builds a new fixture for each test, so no test sees another's file.
    testing_support::TempDir dir;
};

TEST_F(SettingsStoreTest, ValuesRoundTripInMemoryAndAcrossReopen) {
    // Holds the limits of each type and strings that are easily cut short. The one with a NUL is
    // built with length 3, because the plain literal would end after its first letter.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"zero", 0},
        {"RateCount", 1},
        {"negative", -42},
        {"intMax", INT_MAX},
        {"intMin", INT_MIN},
        {"Sound", 0.8f},
        {"floatZero", 0.0f},
        {"floatTiny", std::numeric_limits<float>::denorm_min()},
        {"floatHuge", std::numeric_limits<float>::max()},
        {"floatInf", std::numeric_limits<float>::infinity()},
        {"empty", std::string{}},
        {"DAILY_BONUS_LAST_TIME_", std::string("-8584975396854775808")},
        {"unicode", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
        {"embeddedNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };
    auto memory = SettingsStore::openInMemory();
    {
        // The inner block closes this store before the file is opened again, so the later reads
        // cannot be answered from its memory.
        auto disk = openFile();
        for (const auto& [key, v] : cases) {
            put(*memory, key, v);
            put(*disk, key, v);
        }
    }
    auto reopened = openFile();
    for (const auto& [key, v] : cases) {
        SCOPED_TRACE(key);
        // Comparing variants checks the held type as well as the value, and floats must match
        // exactly.
        EXPECT_EQ(get(*memory, key, sentinelLike(v)), v);
        EXPECT_EQ(get(*reopened, key, sentinelLike(v)), v);
    }
}

TEST_F(SettingsStoreTest, AbsentKeysGiveTheCallersDefaultAndReadsCreateNothing) {
    auto store = openFile();
    EXPECT_EQ(store->getInt("CurrentLevel", 1), 1);
    // A second, different default shows that the first read did not store the 1 it returned.
    EXPECT_EQ(store->getInt("CurrentLevel", 7), 7);
    EXPECT_EQ(store->getFloat("Music", 0.4f), 0.4f);
    EXPECT_EQ(store->getString("name", "dflt"), "dflt");
    EXPECT_FALSE(store->hasKey("CurrentLevel"));
    EXPECT_FALSE(store->hasKey("Music"));
    EXPECT_FALSE(store->hasKey("name"));
    // Counting rows directly also catches a row that hasKey might not report.
    RawSqlite raw(file());
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM settings"), "0");
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeIsReadWhenItConvertsWithoutLoss) {
    // When converts is false, readAs only selects the type to ask for; its value is not compared.
    struct Case {
        Value written;
        Value readAs;  // the type asked for and, when it converts, the value expected
        bool converts;
    };
    // The refused numbers sit just outside what the target type can hold. 1099511627776 is 2 to
    // the power 40, too large for an int. 16777217 is 2 to the power 24 plus 1, the first whole
    // number a float cannot represent. 1e300 is far above the largest float.
    const std::vector<Case> cases = {
        {std::string("4321"), 4321, true},
        {std::string("4321.0"), 4321, true},
        {std::string("-12"), -12, true},
        {std::string("abc"), 0, false},
        {std::string("12abc"), 0, false},
        {std::string(""), 0, false},
        {std::string("4321.5"), 0, false},
        {std::string("1099511627776"), 0, false},
        {2.0f, 2, true},
        {2.5f, 0, false},
        {5, 5.0f, true},
        {16777217, 0.0f, false},
        {std::string("0.25"), 0.25f, true},
        {std::string("1e300"), 0.0f, false},
        {7, std::string("7"), true},
        {-1, std::string("-1"), true},
        {2.5f, std::string("2.5"), true},
    };
    for (const Case& c : cases) {
        auto store = SettingsStore::openInMemory();
        put(*store, "k", c.written);
        const Value def = sentinelLike(c.readAs);
        SCOPED_TRACE(testing::Message() << "written index " << c.written.index() << " read index "
                                        << c.readAs.index() << " converts " << c.converts);
        engine::log::Capture capture;
        EXPECT_EQ(get(*store, "k", def), c.converts ? c.readAs : def);
        // A read as another type is logged whether or not it converts, but only a failed
        // conversion is a warning.
        EXPECT_EQ(capture.contains("'k' holds"), true) << capture.text();
        EXPECT_EQ(capture.contains("warn"), !c.converts) << capture.text();
        EXPECT_EQ(get(*store, "k", sentinelLike(c.written)), c.written) << "reading never changes the value";
    }
}

TEST_F(SettingsStoreTest, OverwritingWithAnotherTypeReplacesTheType) {
    auto store = openFile();
    store->setInt("k", 3);
    store->setString("k", "three");
    // The text is not a number, so the caller's default comes back. A 3 here would mean that the
    // old integer had survived beside the new string.
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k", ""), "three");
}

TEST_F(SettingsStoreTest, HasAndDeleteAreDurable) {
    {
        auto store = openFile();
        store->setString("DAILY_BONUS_LAST_TIME_", "-1");
        store->setInt("Coins", 10);
        EXPECT_TRUE(store->hasKey("DAILY_BONUS_LAST_TIME_"));
        store->deleteKey("DAILY_BONUS_LAST_TIME_");
        EXPECT_FALSE(store->hasKey("DAILY_BONUS_LAST_TIME_"));
        EXPECT_EQ(store->getString("DAILY_BONUS_LAST_TIME_", "none"), "none");
        engine::log::Capture capture;
        // Deleting a key that does not exist is allowed and must not log an error.
        store->deleteKey("never-written");
        EXPECT_FALSE(capture.contains("error")) << capture.text();
    }
    auto reopened = openFile();
    EXPECT_FALSE(reopened->hasKey("DAILY_BONUS_LAST_TIME_"));
    EXPECT_EQ(reopened->getInt("Coins", 0), 10);
}

TEST_F(SettingsStoreTest, KeysAreDataNotSql) {
    // Includes quotes that would end an SQL string, the LIKE wildcards, an empty key and a key
    // that is a prefix of another. The last key has an explicit length of 7, so that its NUL and
    // the letters after it are kept.
    const std::vector<std::string> keys = {
        "'; DROP TABLE settings; --",
        "\" OR 1=1 --",
        "KEY_WEAPON_PURCHASED0",
        "KEY_WEAPON_PURCHASED00",
        "%",
        "_",
        "",
        "key with spaces",
        std::string("nul\0key", 7),
    };
    auto store = openFile();
    // The keys get 100 to 108, so each has its own value and none equals the default of -1.
    // Writing them all before reading shows up any two that share a row.
    for (std::size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i) + 100);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    }
    EXPECT_EQ(store->getInt(std::string("nul"), -1), -1) << "a NUL inside a key must not truncate it";
    RawSqlite raw(file());
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM settings"), std::to_string(keys.size()));
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueKept) {
    auto store = SettingsStore::openInMemory();
    store->setFloat("Quality", 0.5f);
    engine::log::Capture capture;
    // SQLite stores a NaN as NULL, which would lose the setting, so the call has to leave the
    // earlier 0.5 in place.
    store->setFloat("Quality", std::nanf(""));
    EXPECT_EQ(store->getFloat("Quality", -1.0f), 0.5f);
    EXPECT_TRUE(capture.contains("NaN")) << capture.text();
}

TEST_F(SettingsStoreTest, HandEditedRowsAreReadByTheirValueAndUnreadableOnesAreLoggedOnceAndKept) {
    // Opening and at once closing a store creates the table that the raw inserts need.
    openFile();
    {
        RawSqlite raw(file());
        // The inserted columns are key, kind and value. Several rows have a kind that does not fit
        // their value, and the reads below go by the value: kind 9 holding 'x' still reads as a
        // string.
        raw.exec("INSERT INTO settings VALUES('Coins', 3, '4321')");
        raw.exec("INSERT INTO settings VALUES('XP', 1, 4321.0)");
        raw.exec("INSERT INTO settings VALUES('Kills', 1, 1099511627776)");
        raw.exec("INSERT INTO settings VALUES('textAsInt', 1, 'abc')");
        raw.exec("INSERT INTO settings VALUES('intAsFloat', 2, 3)");
        raw.exec("INSERT INTO settings VALUES('unknownKind', 9, 'x')");
    }
    auto store = openFile();
    engine::log::Capture capture;
    EXPECT_EQ(store->getInt("Coins", -1), 4321);
    EXPECT_EQ(store->getInt("XP", -1), 4321);
    EXPECT_EQ(store->getInt("Kills", -1), -1);
    // Repeated on purpose: the second failed read must return the default again without adding
    // another log line.
    EXPECT_EQ(store->getInt("Kills", -1), -1);
    EXPECT_EQ(store->getInt("textAsInt", -1), -1);
    EXPECT_EQ(store->getFloat("intAsFloat", -1.0f), 3.0f);
    EXPECT_EQ(store->getString("unknownKind", "d"), "x");
    EXPECT_TRUE(capture.contains("'Kills' holds integer 1099511627776, which is not an int"))
        << capture.text();
    EXPECT_TRUE(capture.contains("'textAsInt' holds text 'abc', which is not an int")) << capture.text();
    const std::string logged = capture.text();
    // The first and last match are at the same position only if the message occurs once; the check
    // above has already ruled out that it is absent.
    EXPECT_EQ(logged.find("'Kills' holds"), logged.rfind("'Kills' holds")) << "logged once per key";

    // The unreadable value is still there for whoever can mend it; a write replaces it as usual.
    RawSqlite raw(file());
    EXPECT_EQ(raw.scalar("SELECT value FROM settings WHERE key = 'Kills'"), "1099511627776");
    store->setInt("Coins", 4322);
    // Joins kind, storage type and value into one string, so a single comparison shows that the
    // text '4321' became a true integer row.
    EXPECT_EQ(
        raw.scalar("SELECT kind || ':' || typeof(value) || ':' || value FROM settings WHERE key = 'Coins'"),
        "1:integer:4322");
}

TEST_F(SettingsStoreTest, FileUsesWriteAheadLogAndEverySetIsCommitted) {
    auto store = openFile();
    EXPECT_FALSE(store->inMemory());
    EXPECT_EQ(store->path(), file().string());
    store->setInt("Coins", 250);
    // Opened while the store is still open, so it finds the 250 only if setInt committed it
    // without waiting for save or close.
    RawSqlite raw(file());
    // Write-ahead mode is recorded in the database file, so a separate connection reports it too.
    EXPECT_EQ(raw.scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.scalar("SELECT value FROM settings WHERE key = 'Coins'"), "250");
    store->save();
    EXPECT_EQ(store->getInt("Coins", 0), 250);
}

TEST_F(SettingsStoreTest, InMemoryStoreHasNoPath) {
    auto store = SettingsStore::openInMemory();
    EXPECT_TRUE(store->inMemory());
    EXPECT_EQ(store->path(), "");
}

TEST_F(SettingsStoreTest, BatchCommitsOnceAtTheEnd) {
    auto store = openFile();
    // Connected before the batch starts, so that it can look at the file from outside while the
    // batch is running.
    RawSqlite raw(file());
    std::string seenInside;
    store->batch([&](SettingsStore& s) {
        s.setInt("TotalCoins", 10);
        s.setInt("TotalXps", 20);
        s.setFloat("Music", 0.1f);
        EXPECT_EQ(s.getInt("TotalCoins", 0), 10) << "the batch reads its own writes";
        // With a write-ahead log, a reader is not blocked by an open write transaction and sees
        // the last committed state, here an empty table.
        seenInside = raw.scalar("SELECT count(*) FROM settings");
    });
    EXPECT_EQ(seenInside, "0") << "sets inside a batch must not commit on their own";
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM settings"), "3");
}

TEST_F(SettingsStoreTest, ThrowInsideBatchKeepsNothingAndLaterSetsStillCommit) {
    auto store = openFile();
    store->setInt("Coins", 5);
    // Covers an overwrite, a new key and a delete of the key just overwritten. The exception must
    // undo all three and still reach the caller.
    EXPECT_THROW(store->batch([](SettingsStore& s) {
        s.setInt("Coins", 1000);
        s.setString("new", "x");
        s.deleteKey("Coins");
        throw std::runtime_error("purchase failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->getInt("Coins", 0), 5);
    EXPECT_FALSE(store->hasKey("new"));

    // If the failed batch had left its transaction open, this set would become part of it and the
    // other connection would not see the row.
    store->setInt("after", 1);
    RawSqlite raw(file());
    EXPECT_EQ(raw.scalar("SELECT value FROM settings WHERE key = 'after'"), "1")
        << "a rolled-back batch must not leave a transaction open";
}

TEST_F(SettingsStoreTest, NestedBatchJoinsTheOuterOneAndRollsBackAlone) {
    auto store = openFile();
    RawSqlite raw(file());
    std::string seenAfterInner;
    store->batch([&](SettingsStore& s) {
        s.setInt("outer", 1);
        s.batch([](SettingsStore& inner) { inner.setInt("inner", 2); });
        seenAfterInner = raw.scalar("SELECT count(*) FROM settings");
        // The exception is caught inside the outer batch, so the outer one completes normally and
        // only the inner batch's write is undone.
        try {
            s.batch([](SettingsStore& inner) {
                inner.setInt("doomed", 3);
                throw std::logic_error("inner");
            });
        } catch (const std::logic_error&) {
        }
    });
    EXPECT_EQ(seenAfterInner, "0") << "a nested batch must not commit before the outer one";
    EXPECT_EQ(store->getInt("outer", 0), 1);
    EXPECT_EQ(store->getInt("inner", 0), 2);
    EXPECT_FALSE(store->hasKey("doomed"));
    // Two rows remain, outer and inner; doomed was rolled back before the commit.
    EXPECT_EQ(raw.scalar("SELECT count(*) FROM settings"), "2");
}

TEST_F(SettingsStoreTest, AWriteBlockedByAnotherWriterIsHeldAndWrittenWithTheNextCommit) {
    auto store = openFile();
    store->setInt("Coins", 1);
    RawSqlite other(file());
    // Takes SQLite's single write lock without changing anything. Reads go on as before, but the
    // store cannot commit until the lock is released.
    other.exec("BEGIN IMMEDIATE");
    {
        engine::log::Capture capture;
        EXPECT_NO_THROW(store->setInt("Coins", 2));
        EXPECT_TRUE(capture.contains("could not commit")) << capture.text();
        EXPECT_EQ(store->saveProblem(), "another program is using the save file");
        EXPECT_EQ(store->unsavedChanges(), 1u);
        EXPECT_EQ(store->getInt("Coins", 0), 2) << "the game goes on with the value it set";
    }
    other.exec("ROLLBACK");
    // Releasing the lock does not write the held value; the file keeps the old 1 until the store
    // commits again.
    EXPECT_EQ(other.scalar("SELECT value FROM settings WHERE key = 'Coins'"), "1");
    // Setting a different key starts the next commit, which takes the held Coins value along and
    // brings the unsaved count from 1 back to 0.
    store->setInt("XP", 3);
    EXPECT_EQ(other.scalar("SELECT value FROM settings WHERE key = 'Coins'"), "2") << "retried, not dropped";
    EXPECT_EQ(other.scalar("SELECT value FROM settings WHERE key = 'XP'"), "3");
    EXPECT_EQ(store->saveProblem(), "");
    EXPECT_EQ(store->unsavedChanges(), 0u);
}

}  // namespace
