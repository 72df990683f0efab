#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/SqliteDatabase.h"
#include "engine/platform/StoredValue.h"

namespace engine {

// The persistent key -> typed value store behind the game's saved state (coins, unlocks, volumes).
// Every set outside a batch, and every outermost batch, is one committed SQLite transaction (WAL,
// synchronous=FULL), so a change is durable once the call returns. A change that could not be written
// (write-protected file, full disk) is kept in memory, read back as the current value and written again
// with the next commit; saveProblem() says why. Errors are logged, never thrown. Main thread only.
class SettingsStore {
public:
    // `saveDir`/settings.db. A file that reads but cannot be written is loaded read-only with its data. A
    // corrupt file is moved aside to settings.db.corrupt-<timestamp> and every row that still reads is
    // copied into the fresh one. When the directory or file cannot be used at all, an in-memory store.
    static std::unique_ptr<SettingsStore> open(const std::string& saveDir);
    static std::unique_ptr<SettingsStore> openInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Absent keys give `def`; reading never creates a key. A value stored with another type is read
    // when it converts without loss (see StoredValue.h); otherwise `def`, and the key is logged once.
    int getInt(const std::string& key, int def) const;
    float getFloat(const std::string& key, float def) const;
    std::string getString(const std::string& key, std::string def) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);

    // Every key with its current value: the save as it stands, for a replay to start from.
    std::map<std::string, StoredValue> entries() const;
    // Stores the value with the type it holds (integer, real or text), as entries() gave it.
    void setStored(const std::string& key, const StoredValue& value);

    // Writes the changes that an earlier commit could not (a no-op when there are none).
    void save();

    // Applies all the sets made inside `writes` as one transaction. Nested batches join the outer one.
    // If `writes` throws, none of its sets are kept and the exception propagates.
    void batch(const std::function<void(SettingsStore&)>& writes);

    bool inMemory() const { return path_.empty(); }
    // The database file, or empty for an in-memory store.
    std::string path() const { return path_; }
    // Why changes made now will not outlast the run (read-only file, failing writes, no usable save
    // folder); empty while every commit lands.
    const std::string& saveProblem() const { return problem_; }
    // Changes held in memory because their commit failed.
    std::size_t unsavedChanges() const { return pending_.size(); }

private:
    // A change: the value to store, or none for a delete.
    using Change = std::optional<StoredValue>;
    using Changes = std::map<std::string, Change>;

    SettingsStore(SqliteDatabase db, std::string path, bool readOnly);
    // Opens and checks `file`; nullptr with `failure` set when it is unusable. A write-protected file
    // opens read-only.
    static std::unique_ptr<SettingsStore> tryOpen(const std::string& file, SqliteDatabase::Failure& failure);
    // Read-only, and failing that without the -wal/-shm companions: for a folder that cannot take them.
    static std::unique_ptr<SettingsStore> openReadOnly(const std::string& file,
                                                       SqliteDatabase::Failure& failure);
    static std::unique_ptr<SettingsStore> inMemoryBecause(std::string problem);
    // Moves a damaged `file` aside and starts a fresh store holding every row that still reads.
    static std::unique_ptr<SettingsStore> replaceCorrupt(const std::string& file,
                                                         const SqliteDatabase::Failure& damage);
    bool prepareStatements(SqliteDatabase::Failure& failure);
    // WAL with synchronous=FULL: a commit that returned survives a crash of the process or the machine.
    bool configureJournal(SqliteDatabase::Failure& failure);

    // The change a batch or a failed commit holds for `key`, if any.
    const Change* heldChange(const std::string& key) const;
    // The value of `key`: held changes first, then the file.
    std::optional<StoredValue> current(const std::string& key) const;
    std::optional<StoredValue> readFromFile(const std::string& key) const;
    // `key`'s value as T through `convert`, or `def` (logged once per key) when it does not convert.
    template <class T>
    T read(const std::string& key, T def, std::optional<T> (*convert)(const StoredValue&)) const;

    void change(const std::string& key, Change value);
    // Commits every held change in one transaction; on failure they stay held for the next commit.
    void commit();
    bool writeAll(SqliteDatabase::Failure& failure);
    // A store that could not write opens its file again before it retries: the cause may have gone.
    void reconnect();
    void noteProblem(const std::string& problem, const SqliteDatabase::Failure& failure);
    void logFailure(const std::string& what, const SqliteDatabase::Failure& failure) const;

    SqliteDatabase db_;
    std::string path_;
    bool readOnly_ = false;
    std::string problem_;
    Changes pending_;
    std::vector<Changes> batches_;
    mutable std::set<std::string> loggedKeys_;
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
};

}  // namespace engine
