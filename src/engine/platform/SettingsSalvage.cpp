/*
 * Gathers the readable rows of a settings table into one map with two passes in opposite key
 * order. A pass ends at the first step that gives no row, so rows beyond that point are left to
 * the other pass. A row seen by both is assigned twice, which changes nothing.
 */
#include "engine/platform/SettingsSalvage.h"

#include <sqlite3.h>

#include "engine/platform/SqliteDatabase.h"

namespace engine {
namespace {

constexpr const char* kKeysAscending = "SELECT key, value FROM settings ORDER BY key";
constexpr const char* kKeysDescending = "SELECT key, value FROM settings ORDER BY key DESC";

// Adds rows until the walk ends or reaches a page it cannot read.
void walk(SqliteDatabase& db, const char* sql, std::map<std::string, StoredValue>& rows) {
    SqliteDatabase::Failure failure;
    SqliteStatement stmt = db.prepare(sql, failure);
    if (!stmt.valid()) return;
    while (stmt.step() == SQLITE_ROW) {
        if (stmt.columnType(0) != SQLITE_TEXT) continue;
        std::string key = stmt.columnText(0);
        switch (stmt.columnType(1)) {
            case SQLITE_INTEGER:
                rows.insert_or_assign(std::move(key), StoredValue{stmt.columnInt64(1)});
                break;
            case SQLITE_FLOAT:
                rows.insert_or_assign(std::move(key), StoredValue{stmt.columnDouble(1)});
                break;
            case SQLITE_TEXT:
                rows.insert_or_assign(std::move(key), StoredValue{stmt.columnText(1)});
                break;
            // NULL and blob values are left out; the other rows still count.
            default:
                break;
        }
    }
}

}  // namespace

std::map<std::string, StoredValue> salvageSettingsRows(const std::string& file) {
    std::map<std::string, StoredValue> rows;
    SqliteDatabase::Failure failure;
    SqliteDatabase db = SqliteDatabase::open(file, failure, SqliteDatabase::Access::ReadOnly);
    // A file that will not open gives an empty map, the same answer as one with no readable rows.
    if (!db.isOpen()) return rows;
    walk(db, kKeysAscending, rows);
    walk(db, kKeysDescending, rows);
    return rows;
}

}  // namespace engine
