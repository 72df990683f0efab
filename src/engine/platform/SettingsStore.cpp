/*
 * Keeps typed settings in one SQLite table, with unwritten changes layered over it in memory. A
 * set goes through change() into the innermost open batch, or into pending_ and on to commit(),
 * which writes all of pending_ in one transaction and clears it only on success. Reads look
 * through the batches from the innermost out, then pending_, then the file, so callers see their
 * own writes at once. Opening falls back from a writable store to a read-only or a fresh one, and
 * last to memory. A reason in problem_ makes the next commit of a file-backed store reopen its
 * file.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/CorruptFile.h"
#include "engine/platform/SettingsSalvage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kMemory = ":memory:";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// The kind column is not selected; the type of a setting comes from how its value is stored.
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

// The kind column written beside each value; older saves have it, so it stays.
enum class Kind : int { Int = 1, Float = 2, Text = 3 };

Kind kindOf(const StoredValue& value) {
    if (std::holds_alternative<std::int64_t>(value)) return Kind::Int;
    if (std::holds_alternative<double>(value)) return Kind::Float;
    return Kind::Text;
}

// Another process holding the file, write protection, a folder that cannot take the -wal/-shm files or a
// lack of memory: the file itself is fine, so it stays where it is.
bool fileIsFine(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// What a player can be told about a commit that failed.
std::string writeProblem(const SqliteDatabase::Failure& failure, bool fileReadOnly) {
    switch (failure.code & 0xff) {
        case SQLITE_READONLY:
            return fileReadOnly
                       ? "the save file is write-protected"
                       : "a file beside the save (settings.db-wal or settings.db-shm) is write-protected";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_IOERR:
            return "the disk reported an error while writing";
        case SQLITE_CANTOPEN:
            return "a file beside the save cannot be opened";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is using the save file";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the system does not allow writing the save";
        // Codes without a plain wording pass on the failure's own message. noteProblem() compares
        // these texts to tell one cause from another, so a changed text counts as a new cause and
        // is logged.
        default:
            return failure.message;
    }
}

// Creates `dir` if needed; the reason it cannot hold the store, or no error.
std::error_code prepareDir(const std::string& dir) {
    if (dir.empty()) return std::make_error_code(std::errc::invalid_argument);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec;
    // is_directory() returns false both when the check itself fails, with ec set, and when the
    // path is something else, with ec clear; the second case needs an error made here.
    if (!fs::is_directory(dir, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

template <class T>
constexpr const char* typeName() {
    if constexpr (std::is_same_v<T, int>) return "an int";
    if constexpr (std::is_same_v<T, float>) return "a float";
    return "text";
}

// Tells an exact type match from a conversion, which is how read() decides whether the key
// deserves a log line.
template <class T>
bool storedAs(const StoredValue& value) {
    if constexpr (std::is_same_v<T, int>) return std::holds_alternative<std::int64_t>(value);
    if constexpr (std::is_same_v<T, float>) return std::holds_alternative<double>(value);
    return std::holds_alternative<std::string>(value);
}

}  // namespace

// db_ is declared before the three statements, and members are destroyed in reverse order, so the
// statements go before the connection they were prepared on. Keep that order in the class.
SettingsStore::SettingsStore(SqliteDatabase db, std::string path, bool readOnly)
    : db_(std::move(db)), path_(std::move(path)), readOnly_(readOnly) {}

SettingsStore::~SettingsStore() {
    // A last try for changes that earlier commits could not write.
    commit();
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& saveDir) {
    std::error_code ec = prepareDir(saveDir);
    if (ec) {
        log::errorf(
            "settings: save directory '{}' cannot be used ({}); settings will not be kept after this run",
            saveDir, ec.message());
        return inMemoryBecause(
            fmt::format("the save folder '{}' cannot be used ({})", saveDir, ec.message()));
    }
    const std::string file = (fs::path(saveDir) / kFileName).string();
    // Asked before tryOpen(), which can create the file. symlink_status() does not follow links,
    // so a link whose target is gone still counts as existing.
    const bool existed = fs::exists(fs::symlink_status(file, ec));

    SqliteDatabase::Failure failure;
    if (auto store = tryOpen(file, failure)) {
        if (store->readOnly_) {
            // Set at once so that saveProblem() answers before the first write. commit() passes
            // the same text on while the file stays read-only, so the cause is not logged a second
            // time.
            store->problem_ = "the save file is write-protected";
            log::errorf("settings: '{}' is write-protected; loaded it read-only, changes will not be kept",
                        file);
        }
        return store;
    }
    // Only a file that was there before and failed for a reason fileIsFine() does not list is
    // replaced. A busy one, for example, goes on to the read-only attempt and keeps its place.
    if (existed && !fileIsFine(failure.code)) return replaceCorrupt(file, failure);

    // A folder that takes no -wal/-shm files still lets the saved progress be read.
    SqliteDatabase::Failure readFailure;
    if (existed) {
        // readFailure is kept apart so that the messages below give the reason writing failed, not
        // the reason this attempt did.
        if (auto store = openReadOnly(file, readFailure)) {
            store->problem_ = fmt::format("the save cannot be written ({})", failure.message);
            log::errorf("settings: cannot write '{}' ({}); loaded it read-only, changes will not be kept",
                        file, failure.message);
            return store;
        }
    }
    log::errorf("settings: cannot open '{}' ({}); settings will not be kept after this run", file,
                failure.message);
    return inMemoryBecause(fmt::format("the save file cannot be opened ({})", failure.message));
}

std::unique_ptr<SettingsStore> SettingsStore::openReadOnly(const std::string& file,
                                                           SqliteDatabase::Failure& failure) {
    // Plain read-only comes first because it still sees commits that sit only in the -wal file;
    // the second mode does without that file.
    for (auto access : {SqliteDatabase::Access::ReadOnly, SqliteDatabase::Access::Immutable}) {
        SqliteDatabase db = SqliteDatabase::open(file, failure, access);
        if (!db.isOpen()) continue;
        std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(db), file, true));
        // SQLite reads the schema when a statement is prepared, so a file that opened can still
        // prove unreadable here, and the loop then moves on to the next mode.
        if (store->prepareStatements(failure)) return store;
    }
    return nullptr;
}

std::unique_ptr<SettingsStore> SettingsStore::replaceCorrupt(const std::string& file,
                                                             const SqliteDatabase::Failure& damage) {
    std::error_code ec;
    // The move comes first: the fresh store needs the file name, and the rows are then read from
    // the file under its new name.
    const std::optional<fs::path> moved = moveAsideCorrupt(file, ec);
    if (!moved) {
        log::errorf(
            "settings: '{}' is unreadable ({}) and could not be moved aside ({}); "
            "settings will not be kept after this run",
            file, damage.message, ec.message());
        return inMemoryBecause(
            fmt::format("the damaged save file could not be moved aside ({})", ec.message()));
    }
    const std::map<std::string, StoredValue> kept = salvageSettingsRows(moved->string());
    log::errorf(
        "settings: '{}' is unreadable ({}); moved it aside to '{}' and started fresh settings with the {} "
        "rows that still read",
        file, damage.message, moved->string(), kept.size());
    SqliteDatabase::Failure failure;
    std::unique_ptr<SettingsStore> store = tryOpen(file, failure);
    if (!store) {
        log::errorf("settings: cannot create '{}' ({}); settings will not be kept after this run", file,
                    failure.message);
        // The salvaged rows go into whichever store results, so this run still has them when only
        // memory is left.
        store = inMemoryBecause(fmt::format("a new save file cannot be created ({})", failure.message));
    }
    // One batch makes the copy a single transaction instead of one synced commit per row. If that
    // commit fails, the rows stay in pending_ and still read back.
    store->batch([&](SettingsStore& s) {
        for (const auto& [key, value] : kept) s.change(key, value);
    });
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    SqliteDatabase::Failure failure;
    if (auto store = tryOpen(kMemory, failure)) return store;
    // Only an out-of-memory condition gets here; nothing sensible remains to fall back to.
    log::errorf("settings: cannot create an in-memory store ({})", failure.message);
    std::abort();
}

// commit() does not clear problem_ for an in-memory store, so the reason stays visible through
// saveProblem() even though its commits succeed.
std::unique_ptr<SettingsStore> SettingsStore::inMemoryBecause(std::string problem) {
    std::unique_ptr<SettingsStore> store = openInMemory();
    store->problem_ = std::move(problem);
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::tryOpen(const std::string& file,
                                                      SqliteDatabase::Failure& failure) {
    SqliteDatabase db = SqliteDatabase::open(file, failure);
    if (!db.isOpen()) return nullptr;
    const bool readOnly = db.isReadOnly();

    // Checked before anything writes to the file, so a damaged one is moved aside untouched.
    const std::optional<std::string> check = db.queryText("PRAGMA quick_check", failure);
    if (!check) return nullptr;
    // A sound database answers with the single word ok; anything else describes the damage,
    // possibly over several lines, which are joined to keep the log entry on one.
    if (*check != "ok") {
        std::string report = *check;
        std::replace(report.begin(), report.end(), '\n', ' ');
        // The query itself succeeded, so the code is set by hand. open() then finds a code that
        // fileIsFine() rejects and has the file replaced.
        failure = {SQLITE_CORRUPT, "integrity check failed: " + report};
        return nullptr;
    }

    // The schema and statements come before the journal switch, so a database written by some other
    // program fails here and is moved aside without having been changed.
    if (!readOnly && !db.exec(kSchema, failure)) return nullptr;
    // The in-memory name is turned into an empty path because that is what inMemory() tests.
    const bool memory = file == kMemory;
    std::unique_ptr<SettingsStore> store(
        new SettingsStore(std::move(db), memory ? std::string{} : file, readOnly));
    if (!store->prepareStatements(failure) || !store->configureJournal(failure)) return nullptr;
    store->db_.setCheckpointOnClose(!readOnly);
    return store;
}

bool SettingsStore::configureJournal(SqliteDatabase::Failure& failure) {
    // An in-memory database has no WAL mode, and a read-only connection cannot change the mode of
    // its file.
    if (!inMemory() && !readOnly_) {
        const std::optional<std::string> mode = db_.queryText("PRAGMA journal_mode=WAL", failure);
        if (!mode) return false;
        if (*mode != "wal") {
            failure = {SQLITE_ERROR, "journal mode stays '" + *mode + "'"};
            return false;
        }
    }
    // synchronous is per connection, so it has to be set on every open.
    return db_.exec("PRAGMA synchronous=FULL", failure);
}

// The writing statements compile on a read-only connection too, since SQLite refuses them only
// when they run. openReadOnly() can therefore share this method.
bool SettingsStore::prepareStatements(SqliteDatabase::Failure& failure) {
    select_ = db_.prepare(kSelect, failure);
    if (!select_.valid()) return false;
    upsert_ = db_.prepare(kUpsert, failure);
    if (!upsert_.valid()) return false;
    delete_ = db_.prepare(kDelete, failure);
    return delete_.valid();
}

// The result has three cases: nullptr means nothing is held and the file decides, a pointer to an
// empty optional means the key is deleted, and otherwise it points to the new value. The innermost
// batch is searched first because its changes are the latest. The pointer lasts only until the
// change it points to is replaced or its map goes.
const SettingsStore::Change* SettingsStore::heldChange(const std::string& key) const {
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (auto it = batch->find(key); it != batch->end()) return &it->second;
    }
    if (auto it = pending_.find(key); it != pending_.end()) return &it->second;
    return nullptr;
}

std::optional<StoredValue> SettingsStore::current(const std::string& key) const {
    // A held delete comes back as no value, so the row still in the file does not show through.
    if (const Change* held = heldChange(key)) return *held;
    return readFromFile(key);
}

std::optional<StoredValue> SettingsStore::readFromFile(const std::string& key) const {
    select_.bindText(1, key);
    std::optional<StoredValue> value;
    const int rc = select_.step();
    if (rc == SQLITE_ROW) {
        switch (select_.columnType(0)) {
            case SQLITE_INTEGER:
                value = select_.columnInt64(0);
                break;
            case SQLITE_FLOAT:
                value = select_.columnDouble(0);
                break;
            default:
                // Text, and the bytes of a blob some other tool wrote.
                value = select_.columnText(0);
                break;
        }
    } else if (rc != SQLITE_DONE) {
        // A failed read is logged and then looks like an absent key, so the getters return their
        // default.
        logFailure(fmt::format("read '{}'", key), db_.lastFailure());
    }
    // select_ is shared by all single-key reads. Until it is reset it keeps its read transaction
    // open, and SQLite refuses new bindings on it. The columns must be read before this point.
    select_.reset();
    return value;
}

// A value of the asked type that converts is returned silently. One of another type is returned
// with an info line if it converts; whatever does not convert gives def and a warning. The stored
// value is left alone either way.
template <class T>
T SettingsStore::read(const std::string& key, T def, std::optional<T> (*convert)(const StoredValue&)) const {
    const std::optional<StoredValue> value = current(key);
    if (!value) return def;
    std::optional<T> converted = convert(*value);
    if (converted && storedAs<T>(*value)) return std::move(*converted);
    // insert() reports true only the first time, so a key gets one line for the life of the store,
    // whichever getter asks and however often.
    if (loggedKeys_.insert(key).second) {
        if (converted) {
            log::infof("settings: '{}' holds {}; read as {}", key, describeStored(*value), typeName<T>());
        } else {
            log::warnf(
                "settings: '{}' holds {}, which is not {}; the default is used, and the stored value "
                "stays until the key is written again",
                key, describeStored(*value), typeName<T>());
        }
    }
    return converted ? std::move(*converted) : std::move(def);
}

int SettingsStore::getInt(const std::string& key, int def) const {
    return read<int>(key, def, &storedAsInt);
}

float SettingsStore::getFloat(const std::string& key, float def) const {
    return read<float>(key, def, &storedAsFloat);
}

std::string SettingsStore::getString(const std::string& key, std::string def) const {
    return read<std::string>(key, std::move(def), &storedAsText);
}

bool SettingsStore::hasKey(const std::string& key) const {
    // A held delete answers false even while the row is still in the file. A row counts whatever
    // its type, so true does not promise that a getter will find a value it can convert.
    if (const Change* held = heldChange(key)) return held->has_value();
    select_.bindText(1, key);
    const int rc = select_.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logFailure(fmt::format("read '{}'", key), db_.lastFailure());
    select_.reset();
    return rc == SQLITE_ROW;
}

std::map<std::string, StoredValue> SettingsStore::entries() const {
    std::map<std::string, StoredValue> all;
    SqliteStatement rows(db_.handle(), "SELECT key, value FROM settings");
    // A statement that did not compile skips the loop and is logged below; the held changes are
    // still laid over the empty map.
    int rc = rows.valid() ? rows.step() : SQLITE_ERROR;
    for (; rc == SQLITE_ROW; rc = rows.step()) {
        StoredValue value;
        switch (rows.columnType(1)) {
            case SQLITE_INTEGER:
                value = rows.columnInt64(1);
                break;
            case SQLITE_FLOAT:
                value = rows.columnDouble(1);
                break;
            default:
                value = rows.columnText(1);
                break;
        }
        all.insert_or_assign(rows.columnText(0), std::move(value));
    }
    if (rc != SQLITE_DONE) logFailure("list the keys", db_.lastFailure());
    auto overlay = [&all](const Changes& changes) {
        for (const auto& [key, change] : changes) {
            if (change) {
                all.insert_or_assign(key, *change);
            } else {
                all.erase(key);
            }
        }
    };
    // The layers go on from oldest to newest so that the latest wins, matching heldChange(). With
    // coins at 5 in the file, 7 in pending_ and deleted in an open batch, the result has no coins
    // entry.
    overlay(pending_);
    for (const Changes& batch : batches_) overlay(batch);
    return all;
}

void SettingsStore::setStored(const std::string& key, const StoredValue& value) {
    change(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
    change(key, StoredValue{std::int64_t{value}});
}

void SettingsStore::setFloat(const std::string& key, float value) {
    // SQLite turns NaN into NULL, which would read back as a different value than was written.
    if (std::isnan(value)) {
        log::warnf("settings: refusing to store NaN for '{}'; the old value is kept", key);
        return;
    }
    // Widening to double is exact, so 0.1f is stored as about 0.10000000149, the value the float
    // really has.
    change(key, StoredValue{static_cast<double>(value)});
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    change(key, StoredValue{value});
}

void SettingsStore::deleteKey(const std::string& key) {
    change(key, std::nullopt);
}

void SettingsStore::change(const std::string& key, Change value) {
    // Inside a batch nothing reaches pending_ yet, so a batch that throws can be undone by
    // dropping its map.
    if (!batches_.empty()) {
        batches_.back().insert_or_assign(key, std::move(value));
        return;
    }
    pending_.insert_or_assign(key, std::move(value));
    commit();
}

void SettingsStore::save() {
    // Does nothing while a batch is open; the end of the outermost batch commits pending_ anyway,
    // including changes left from earlier failures.
    if (batches_.empty()) commit();
}

void SettingsStore::batch(const std::function<void(SettingsStore&)>& writes) {
    // Each level gets its own map. Reads made inside the callback find its changes there through
    // heldChange().
    batches_.emplace_back();
    try {
        writes(*this);
    } catch (...) {
        // Drops this level along with any nested batches that had already merged into it; the
        // enclosing batch keeps what it held before.
        batches_.pop_back();
        throw;
    }
    Changes done = std::move(batches_.back());
    batches_.pop_back();
    // Chosen after the pop, so back() is now the enclosing batch. If the outer batch sets a key to
    // 1 and the inner one sets it to 2, the outer map ends with 2, and only the outer one commits.
    Changes& into = batches_.empty() ? pending_ : batches_.back();
    for (auto& [key, value] : done) into.insert_or_assign(key, std::move(value));
    if (batches_.empty()) commit();
}

void SettingsStore::commit() {
    if (pending_.empty()) return;
    // Must come before readOnly_ is tested, since reopening may change it. An in-memory store is
    // left out because a new connection would start empty and lose its rows.
    if (!inMemory() && (readOnly_ || !problem_.empty())) reconnect();
    SqliteDatabase::Failure failure;
    if (!readOnly_ && writeAll(failure)) {
        if (!problem_.empty() && !inMemory()) {
            // Logged before pending_ is cleared, while its size still gives the number of changes
            // written.
            log::infof("settings: writing to '{}' works again; {} held changes are saved", path_,
                       pending_.size());
            problem_.clear();
        }
        pending_.clear();
        return;
    }
    if (readOnly_) {
        failure = {SQLITE_READONLY, "the file is open read-only"};
        // An existing reason is handed back unchanged, so noteProblem() sees the same text and
        // stays quiet.
        return noteProblem(problem_.empty() ? "the save file is write-protected" : problem_, failure);
    }
    noteProblem(writeProblem(failure, db_.isReadOnly()), failure);
}

bool SettingsStore::writeAll(SqliteDatabase::Failure& failure) {
    // IMMEDIATE takes the write lock up front, so another writer is met here and not after some
    // rows have been written.
    if (!db_.exec("BEGIN IMMEDIATE", failure)) return false;
    for (const auto& [key, value] : pending_) {
        // An empty change is a delete, which binds only the key; the upsert also needs the kind
        // and the value.
        SqliteStatement& stmt = value ? upsert_ : delete_;
        stmt.bindText(1, key);
        if (value) {
            stmt.bindInt64(2, static_cast<int>(kindOf(*value)));
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) stmt.bindInt64(3, v);
                    if constexpr (std::is_same_v<T, double>) stmt.bindDouble(3, v);
                    if constexpr (std::is_same_v<T, std::string>) stmt.bindText(3, v);
                },
                *value);
        }
        const int rc = stmt.step();
        // Reset before the result is judged, so the statement can be bound again for the next row
        // and holds nothing open during a rollback.
        stmt.reset();
        if (rc != SQLITE_DONE) {
            failure = db_.lastFailure();
            SqliteDatabase::Failure ignored;
            // SQLite ends the transaction itself on some errors, a full disk among them, and
            // ROLLBACK would then fail. Its outcome goes to a separate variable so that failure
            // keeps the real cause.
            if (db_.inTransaction()) db_.exec("ROLLBACK", ignored);
            return false;
        }
    }
    if (db_.exec("COMMIT", failure)) return true;
    // A COMMIT that fails, as with SQLITE_BUSY, can leave the transaction open, and the next BEGIN
    // would then be refused.
    SqliteDatabase::Failure ignored;
    if (db_.inTransaction()) db_.exec("ROLLBACK", ignored);
    return false;
}

void SettingsStore::reconnect() {
    // The old connection closes first: connections of one process share the file's lock and -shm state,
    // and a -shm that was opened read-only would stay so while any of them lives.
    select_ = {};
    // The statements are released before db_, because SQLite does not fully close a connection
    // that still has unfinalized ones.
    upsert_ = {};
    delete_ = {};
    db_ = {};
    SqliteDatabase::Failure failure;
    std::unique_ptr<SettingsStore> fresh = tryOpen(path_, failure);
    if (!fresh) fresh = openReadOnly(path_, failure);
    if (!fresh) {
        log::errorf("settings: '{}' cannot be opened again ({}); only changes held in memory read back",
                    path_, failure.message);
        // pending_ is untouched, so the changes wait for the next commit, which tries to reopen
        // again while problem_ is set.
        return;
    }
    // Only the handles and readOnly_ move over; pending_, batches_ and problem_ stay with this
    // store. The temporary store has no pending changes, so its destructor returns from commit()
    // at once and never uses the moved handles.
    select_ = std::move(fresh->select_);
    upsert_ = std::move(fresh->upsert_);
    delete_ = std::move(fresh->delete_);
    db_ = std::move(fresh->db_);
    readOnly_ = fresh->readOnly_;
}

void SettingsStore::noteProblem(const std::string& problem, const SqliteDatabase::Failure& failure) {
    // Once per cause: a failing disk must not fill the log with a line for every coin.
    if (problem != problem_) {
        log::errorf(
            "settings: could not commit to '{}' ({}): {}; {} changes are held and written with the next "
            "commit that succeeds",
            path_, failure.message, problem, pending_.size());
    }
    // Besides feeding saveProblem(), a non-empty text makes the next commit() of a file-backed
    // store reconnect first.
    problem_ = problem;
}

void SettingsStore::logFailure(const std::string& what, const SqliteDatabase::Failure& failure) const {
    log::errorf("settings: could not {} in {}: {}", what, inMemory() ? "the in-memory store" : path_,
                failure.message);
}

}  // namespace engine
