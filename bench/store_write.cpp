// The cost of one durable settings write through the store, against the same commit made by hand.
#include <sqlite3.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "support/Summary.h"

namespace {

// Both sides write to the same file system, so the ratio shows the store's own overhead.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds
        // the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "ridgeline-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void check(int rc, sqlite3* db, benchmark::State& state) {
    // This only marks the run as failed; the caller carries on with its next statement.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) state.SkipWithError(sqlite3_errmsg(db));
}

void BM_StoreSetInt(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it, and the files are removed last.
    ScratchDir dir;
    auto store = engine::SettingsStore::open(dir.path().string());
    if (store->inMemory()) state.SkipWithError("the store fell back to memory");
    // Counting up makes each write carry a new value, so none repeats what is already stored.
    int coins = 0;
    for (auto _ : state) store->setInt("Coins", ++coins);
}
// Wall time includes waiting for the disk, which CPU time would miss. It also adds the
// "/real_time" suffix that main looks up.
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareSqliteUpsert(benchmark::State& state) {
    ScratchDir dir;
    sqlite3* db = nullptr;
    check(sqlite3_open((dir.path() / "bare.db").c_str(), &db), db, state);
    // In WAL mode, FULL syncs the log on each commit. No transaction is opened, so each upsert
    // below commits by itself.
    check(sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                       "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
                       " WITHOUT ROWID",
                       nullptr, nullptr, nullptr),
          db, state);
    sqlite3_stmt* upsert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE "
                             "SET kind = excluded.kind, value = excluded.value",
                             -1, &upsert, nullptr),
          db, state);
    int coins = 0;
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, "Coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_bind_int(upsert, 3, ++coins);
        check(sqlite3_step(upsert), db, state);
        // A stepped statement must be reset before it can be bound again.
        sqlite3_reset(upsert);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    // A filtered run may lack either time, and a missing one reads as 0, which would spoil the
    // division. Both use the same unit, so it cancels out: 60 against 40 gives 1.5x.
    if (r.has("BM_StoreSetInt/real_time") && r.has("BM_BareSqliteUpsert/real_time")) {
        bench::summary("store_write_vs_bare_sqlite",
                       r.meanTime("BM_StoreSetInt/real_time") / r.meanTime("BM_BareSqliteUpsert/real_time"),
                       "x");
    }
    return 0;
}
