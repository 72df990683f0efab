#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SqliteDatabase.h"

namespace engine {

// The persistent key -> typed value store behind the game's saved state (coins, unlocks, volumes).
// Every set is its own committed SQLite transaction (WAL, synchronous=FULL), so a value is durable
// once the call returns. Errors are logged, never thrown. Use it from the main thread only.
class SettingsStore {
public:
    // `saveDir`/settings.db; falls back to an in-memory store (with an error line) when the directory
    // cannot be used. A corrupt file is moved aside to settings.db.corrupt-<timestamp>.
    static std::unique_ptr<SettingsStore> open(const std::string& saveDir);
    static std::unique_ptr<SettingsStore> openInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Absent keys and keys written with another type give `def`; reading never creates a key.
    int getInt(const std::string& key, int def) const;
    float getFloat(const std::string& key, float def) const;
    std::string getString(const std::string& key, std::string def) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);

    // Every set is already committed; kept so callers can mark the points where they need durability.
    void save();

    // Applies all the sets made inside `writes` as one transaction. Nested batches join the outer one.
    // If `writes` throws, none of its sets are kept and the exception propagates.
    void batch(const std::function<void(SettingsStore&)>& writes);

    bool inMemory() const { return path_.empty(); }
    // The database file, or empty for an in-memory store.
    std::string path() const { return path_; }

private:
    enum class Kind : int { Int = 1, Float = 2, Text = 3 };

    SettingsStore(SqliteDatabase db, std::string path);
    // Opens and checks `file`; nullptr with `failure` set when it is unusable.
    static std::unique_ptr<SettingsStore> tryOpen(const std::string& file, SqliteDatabase::Failure& failure);
    bool prepareStatements(SqliteDatabase::Failure& failure);
    // WAL with synchronous=FULL: a set that returned survives a crash of the process or the machine.
    bool configureJournal(SqliteDatabase::Failure& failure);

    // Steps the select for `key`: false when absent, else what `onRow` says of the row.
    bool lookup(const std::string& key, const std::function<bool(const SqliteStatement&)>& onRow) const;
    // True when `key` holds a value of `kind` and `read` accepted the row.
    bool readValue(const std::string& key, Kind kind,
                   const std::function<bool(const SqliteStatement&)>& read) const;
    // Runs the upsert (with `kind`) or the delete (without) for `key`; the value is bound by the caller.
    void write(SqliteStatement& stmt, const std::string& key, std::optional<Kind> kind);
    void abandonBatch();
    void logFailure(const std::string& what, const SqliteDatabase::Failure& failure) const;

    SqliteDatabase db_;
    std::string path_;
    int batchDepth_ = 0;
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
};

}  // namespace engine
