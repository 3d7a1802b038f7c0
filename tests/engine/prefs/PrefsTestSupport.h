#pragma once
// Helpers shared by the preference-store suites: a look at a store file from outside the
// store, and sample entries (folders and logged warnings: tests/support/TestFiles.h).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefText.h"
#include "tests/support/TestFiles.h"

namespace bm {
// Failures show entries as the prefs tool lists them.
inline std::ostream& operator<<(std::ostream& out, const PrefEntry& entry) {
    return out << prefLine(entry);
}
}  // namespace bm

namespace bm::test {

// Runs SQL on the file through a connection of its own; returns the first column of the
// first row ("" when none) or "error: ..." when SQLite refuses.
inline std::string sqliteQuery(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        result = std::string("error: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            result = std::string("error: ") + sqlite3_errmsg(db);
        } else {
            int rc = SQLITE_ROW;
            bool first = true;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                if (first && sqlite3_column_text(statement, 0))
                    result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                first = false;
            }
            if (rc != SQLITE_DONE) result = std::string("error: ") + sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

inline void sqliteExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    char* error = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << "sqlite: " << (error ? error : sqlite3_errmsg(db)) << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

// One of each kind of value a store must keep bit for bit.
inline std::vector<PrefEntry> samplePrefs() {
    return {
        {.key = "Cash", .type = PrefType::Int, .intValue = std::numeric_limits<int>::min()},
        {.key = "unlockedlevels", .type = PrefType::Int, .intValue = std::numeric_limits<int>::max()},
        {.key = "music", .type = PrefType::Float, .floatValue = 0.1f},
        {.key = "tiny", .type = PrefType::Float, .floatValue = std::numeric_limits<float>::denorm_min()},
        {.key = "negativeZero", .type = PrefType::Float, .floatValue = -0.f},
        {.key = "notANumber", .type = PrefType::Float, .floatValue = std::numeric_limits<float>::quiet_NaN()},
        {.key = "LastRewarded", .type = PrefType::Text, .textValue = "638412345678901234"},
        {.key = "empty", .type = PrefType::Text, .textValue = ""},
        {.key = "odd", .type = PrefType::Text, .textValue = std::string("quote\" nul\0 line\n \xc3\xa9", 20)},
        {.key = std::string("key with\0nul", 12), .type = PrefType::Int, .intValue = 7},
    };
}

inline bool sameEntry(const PrefEntry& a, const PrefEntry& b) {
    return a.key == b.key && samePrefValue(a, b);
}

}  // namespace bm::test
