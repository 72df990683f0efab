/*
 * Keeps typed key/value settings in a SQLite file and falls back to an in-memory store when the
 * file cannot be used, so open() hands back a store in either case. tryOpen() does the checking
 * and setup; open() decides from its failure whether to move the file aside and try again. Reads
 * go through lookup() and writes through write(), sharing three prepared statements that must be
 * reset after each use. batch() groups writes with savepoints, and batchDepth_ tells the other
 * methods whether one is running.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/CorruptFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kMemory = ":memory:";

// `value` has no declared type, so SQLite keeps each value in the type it was bound with. The
// getters depend on this when they test columnType().
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
// The kind is replaced along with the value, so a key may change its type.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

// Another process holding the file, write protection or a lack of memory: the file itself is fine,
// so it stays where it is.
bool fileIsFine(int code) {
    // Extended result codes keep the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_READONLY;
}

// Creates `dir` if needed; the reason it cannot hold the store, or no error.
std::error_code prepareDir(const std::string& dir) {
    if (dir.empty()) return std::make_error_code(std::errc::invalid_argument);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec;
    // is_directory() can return false without setting an error when the path is something else;
    // the substitute code keeps that from passing as success.
    if (!fs::is_directory(dir, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

}  // namespace

SettingsStore::SettingsStore(SqliteDatabase db, std::string path)
    : db_(std::move(db)), path_(std::move(path)) {}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& saveDir) {
    std::error_code ec = prepareDir(saveDir);
    if (ec) {
        log::errorf(
            "settings: save directory '{}' cannot be used ({}); settings will not be kept after this run",
            saveDir, ec.message());
        return openInMemory();
    }
    const std::string file = (fs::path(saveDir) / kFileName).string();
    // Must be asked before tryOpen(), which may create the file. A dangling link counts as
    // existing because links are not followed.
    const bool existed = fs::exists(fs::symlink_status(file, ec));

    SqliteDatabase::Failure failure;
    if (auto store = tryOpen(file, failure)) return store;
    // A file that was not there before holds no old settings, so there is nothing to preserve by
    // moving it.
    if (!existed || fileIsFine(failure.code)) {
        log::errorf("settings: cannot open '{}' ({}); settings will not be kept after this run", file,
                    failure.message);
        return openInMemory();
    }

    const std::optional<fs::path> moved = moveAsideCorrupt(file, ec);
    if (!moved) {
        log::errorf(
            "settings: '{}' is unreadable ({}) and could not be moved aside ({}); "
            "settings will not be kept after this run",
            file, failure.message, ec.message());
        return openInMemory();
    }
    log::errorf("settings: '{}' is unreadable ({}); moved it aside to '{}' and started fresh settings", file,
                failure.message, moved->string());
    // The old name is free now, so this attempt starts a new file. It is the last one before the
    // in-memory store.
    if (auto store = tryOpen(file, failure)) return store;
    log::errorf("settings: cannot create '{}' ({}); settings will not be kept after this run", file,
                failure.message);
    return openInMemory();
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    SqliteDatabase::Failure failure;
    if (auto store = tryOpen(kMemory, failure)) return store;
    // Only an out-of-memory condition gets here; nothing sensible remains to fall back to.
    log::errorf("settings: cannot create an in-memory store ({})", failure.message);
    std::abort();
}

// Returns a fully set up store, or nullptr with the reason in `failure`. On an early return the
// local `db` or `store` is destroyed, so the connection is gone before open() tries to move the
// file.
std::unique_ptr<SettingsStore> SettingsStore::tryOpen(const std::string& file,
                                                      SqliteDatabase::Failure& failure) {
    SqliteDatabase db = SqliteDatabase::open(file, failure);
    if (!db.isOpen()) return nullptr;
    if (db.isReadOnly()) {
        failure = {SQLITE_READONLY, "the file is write-protected"};
        return nullptr;
    }

    // Checked before anything writes to the file, so a damaged one is moved aside untouched.
    const std::optional<std::string> check = db.queryText("PRAGMA quick_check", failure);
    if (!check) return nullptr;
    // A sound database answers quick_check with the single row "ok"; any other text describes
    // damage.
    if (*check != "ok") {
        std::string report = *check;
        // The report can span several lines, and this keeps the log entry on one.
        std::replace(report.begin(), report.end(), '\n', ' ');
        failure = {SQLITE_CORRUPT, "integrity check failed: " + report};
        return nullptr;
    }

    // The schema and statements come before the journal switch, so a database written by some other
    // program fails here and is moved aside without having been changed.
    if (!db.exec(kSchema, failure)) return nullptr;
    const bool memory = file == kMemory;
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(db), memory ? std::string{} : file));
    // CREATE TABLE IF NOT EXISTS accepts whatever table is already called settings; preparing the
    // statements is what reveals missing columns. The `||` leaves the journal alone if that fails.
    if (!store->prepareStatements(failure) || !store->configureJournal(failure)) return nullptr;
    store->db_.setCheckpointOnClose(true);
    return store;
}

bool SettingsStore::configureJournal(SqliteDatabase::Failure& failure) {
    // An in-memory database cannot use WAL and would report another mode, failing the test below.
    if (!inMemory()) {
        const std::optional<std::string> mode = db_.queryText("PRAGMA journal_mode=WAL", failure);
        if (!mode) return false;
        // SQLite answers with the mode now in force instead of raising an error when it cannot
        // switch, so the text has to be compared.
        if (*mode != "wal") {
            failure = {SQLITE_ERROR, "journal mode stays '" + *mode + "'"};
            return false;
        }
    }
    // synchronous is per connection, so it has to be set on every open.
    return db_.exec("PRAGMA synchronous=FULL", failure);
}

bool SettingsStore::prepareStatements(SqliteDatabase::Failure& failure) {
    select_ = db_.prepare(kSelect, failure);
    if (!select_.valid()) return false;
    upsert_ = db_.prepare(kUpsert, failure);
    if (!upsert_.valid()) return false;
    delete_ = db_.prepare(kDelete, failure);
    return delete_.valid();
}

// Runs the shared SELECT for one key and returns what `onRow` says; a missing key or a read error
// gives false. `onRow` must copy what it needs, because the row is gone after the reset.
bool SettingsStore::lookup(const std::string& key,
                           const std::function<bool(const SqliteStatement&)>& onRow) const {
    select_.bindText(1, key);
    const int rc = select_.step();
    bool accepted = false;
    if (rc == SQLITE_ROW) {
        accepted = onRow(select_);
    } else if (rc != SQLITE_DONE) {
        logFailure(fmt::format("read '{}'", key), db_.lastFailure());
    }
    // An unreset SELECT would keep its read transaction open and refuse the next bind.
    select_.reset();
    return accepted;
}

// A value stored under another kind counts as absent: after setInt("x", 5), getFloat("x", 1)
// returns 1, though hasKey("x") is true.
bool SettingsStore::readValue(const std::string& key, Kind kind,
                              const std::function<bool(const SqliteStatement&)>& read) const {
    return lookup(key, [&](const SqliteStatement& row) {
        return row.columnInt64(0) == static_cast<int>(kind) && read(row);
    });
}

int SettingsStore::getInt(const std::string& key, int def) const {
    int result = def;
    readValue(key, Kind::Int, [&](const SqliteStatement& row) {
        // SQLite would otherwise convert silently, turning text such as "abc" into 0.
        if (row.columnType(1) != SQLITE_INTEGER) return false;
        const std::int64_t v = row.columnInt64(1);
        // The column holds 64 bits; a number that does not fit an int, such as 3000000000 with
        // 32-bit ints, yields the default instead of a truncated value.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        result = static_cast<int>(v);
        return true;
    });
    return result;
}

float SettingsStore::getFloat(const std::string& key, float def) const {
    float result = def;
    readValue(key, Kind::Float, [&](const SqliteStatement& row) {
        if (row.columnType(1) != SQLITE_FLOAT) return false;
        result = static_cast<float>(row.columnDouble(1));
        return true;
    });
    return result;
}

std::string SettingsStore::getString(const std::string& key, std::string def) const {
    std::string result = std::move(def);
    readValue(key, Kind::Text, [&](const SqliteStatement& row) {
        if (row.columnType(1) != SQLITE_TEXT) return false;
        result = row.columnText(1);
        return true;
    });
    return result;
}

bool SettingsStore::hasKey(const std::string& key) const {
    // Accepts a row of any kind, unlike the getters.
    return lookup(key, [](const SqliteStatement&) { return true; });
}

void SettingsStore::setInt(const std::string& key, int value) {
    // Parameter 3 is bound here because its type varies; write() binds the key and kind and then
    // runs the statement.
    upsert_.bindInt64(3, value);
    write(upsert_, key, Kind::Int);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    // SQLite turns NaN into NULL, which would read back as a different value than was written.
    if (std::isnan(value)) {
        log::warnf("settings: refusing to store NaN for '{}'; the old value is kept", key);
        return;
    }
    // Widening a float to double is exact, so getFloat() narrows it back to the same value.
    upsert_.bindDouble(3, value);
    write(upsert_, key, Kind::Float);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    upsert_.bindText(3, value);
    write(upsert_, key, Kind::Text);
}

void SettingsStore::deleteKey(const std::string& key) {
    // No kind is passed because the DELETE has only the key parameter.
    write(delete_, key, std::nullopt);
}

// Expects parameter 3 to be bound already for an upsert. Failures are logged, not returned, and
// the statement is reset on each path so that it can be bound again.
void SettingsStore::write(SqliteStatement& stmt, const std::string& key, std::optional<Kind> kind) {
    stmt.bindText(1, key);
    if (kind) stmt.bindInt64(2, static_cast<int>(*kind));
    // A failed write inside a batch may have rolled the whole transaction back; carrying on would
    // commit the remaining writes one by one and break the batch's all-or-nothing promise.
    if (batchDepth_ > 0 && !db_.inTransaction()) {
        log::errorf("settings: '{}' not written: its batch was already abandoned", key);
    } else if (stmt.step() != SQLITE_DONE) {
        logFailure(fmt::format("{} '{}'", kind ? "write" : "delete", key), db_.lastFailure());
    }
    stmt.reset();
}

// Outside a batch each write has already been committed by itself, so there is nothing left to do.
void SettingsStore::save() {
    if (batchDepth_ > 0) {
        log::warn("settings: save() inside a batch; its values are committed when the batch ends");
    }
}

// The outermost SAVEPOINT opens a transaction and its RELEASE commits it. A nested batch reuses
// the name, and SQLite matches the innermost one, so its RELEASE only merges the writes into the
// outer batch. If the outer batch is rolled back later, those writes go with it.
void SettingsStore::batch(const std::function<void(SettingsStore&)>& writes) {
    SqliteDatabase::Failure failure;
    if (!db_.exec("SAVEPOINT settings_batch", failure)) {
        // Still apply the writes: losing the batch's atomicity is better than losing its values.
        logFailure("start a batch", failure);
        writes(*this);
        return;
    }
    ++batchDepth_;
    try {
        writes(*this);
    } catch (...) {
        // Lowered before abandonBatch(), which takes a depth of 0 to mean the outermost batch.
        --batchDepth_;
        abandonBatch();
        throw;
    }
    --batchDepth_;
    // A failed commit can leave the transaction open, so it is rolled back here.
    if (!db_.exec("RELEASE settings_batch", failure)) {
        logFailure("commit a batch", failure);
        abandonBatch();
    }
}

void SettingsStore::abandonBatch() {
    // SQLite may have rolled everything back after a serious error; the savepoint is then gone and
    // ROLLBACK TO would fail.
    if (!db_.inTransaction()) return;
    SqliteDatabase::Failure failure;
    // ROLLBACK TO undoes the writes but keeps the savepoint itself, so a RELEASE must follow to
    // remove it.
    if (db_.exec("ROLLBACK TO settings_batch", failure) && db_.exec("RELEASE settings_batch", failure))
        return;
    // The outermost batch must never leave a transaction open, or every later set would stay uncommitted.
    if (batchDepth_ == 0 && !db_.exec("ROLLBACK", failure)) logFailure("roll back a batch", failure);
}

void SettingsStore::logFailure(const std::string& what, const SqliteDatabase::Failure& failure) const {
    log::errorf("settings: could not {} in {}: {}", what, inMemory() ? "the in-memory store" : path_,
                failure.message);
}

}  // namespace engine
