#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// The file's marker: application_id "BrkP" and the schema version in user_version.
constexpr int kApplicationId = 0x42726B50;
constexpr int kSchemaVersion = 1;
// Long enough to wait out another writer's commit or checkpoint, short enough that a file
// locked for good does not stall the start of the game.
constexpr int kBusyTimeoutMs = 200;

// The WAL is checkpointed every 256 pages (1 MiB) and cut back to that size afterwards.
constexpr const char* kSettings =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=256;"
    "PRAGMA journal_size_limit=1048576;";

std::string createSchema() {
    return str(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs("
        " key TEXT PRIMARY KEY NOT NULL,"
        // No constraints on type and value: quick_check would hold a hand-edited row
        // against the whole file. Rows are checked one by one as they are read.
        " type TEXT,"
        " value) WITHOUT ROWID;"
        "PRAGMA application_id=",
        kApplicationId, ";PRAGMA user_version=", kSchemaVersion, ";COMMIT;");
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What an attempt to open the file found. Damaged files are set aside; unavailable ones are
// never touched, because the progress in them may be intact.
enum class Verdict { Ready, Damaged, Unavailable };

struct Attempt {
    Verdict verdict = Verdict::Unavailable;
    std::string reason;
    Db db;
    Statement upsert;
    std::vector<PrefEntry> entries;
    int unreadableRows = 0;
};

Attempt failed(Verdict verdict, std::string reason) {
    Attempt attempt;
    attempt.verdict = verdict;
    attempt.reason = std::move(reason);
    return attempt;
}

Attempt failedWith(int rc, sqlite3* db) {
    const int primary = rc & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return failed(damaged ? Verdict::Damaged : Verdict::Unavailable,
                  db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

Statement prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// Runs a statement that yields one row and returns its first column as text.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    int rc = SQLITE_OK;
    Statement statement = prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    out = text ? text : "";
    return SQLITE_OK;
}

int queryInt(sqlite3* db, const char* sql, long long& out) {
    std::string text;
    const int rc = queryText(db, sql, text);
    if (rc == SQLITE_OK) out = std::atoll(text.c_str());
    return rc;
}

std::string columnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Reads one row; false for a row no writer of ours could have made (a hand edit).
bool readRow(sqlite3_stmt* row, PrefEntry& entry) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    entry.key = columnBytes(row, 0);
    const auto type = prefTypeFromName(columnBytes(row, 1));
    if (!type) return false;
    entry.type = *type;
    const int storage = sqlite3_column_type(row, 2);
    switch (*type) {
        case PrefType::Int: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
                value > std::numeric_limits<int>::max())
                return false;
            entry.intValue = static_cast<int>(value);
            return true;
        }
        case PrefType::Float:
            // SQLite stores a NaN as NULL.
            if (storage == SQLITE_NULL) {
                entry.floatValue = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return false;
            entry.floatValue = static_cast<float>(sqlite3_column_double(row, 2));
            return true;
        case PrefType::Text:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return false;
            entry.textValue = columnBytes(row, 2);
            return true;
    }
    return false;
}

// Checks that the file is a healthy preference store (or a new empty file) and opens it for
// writing. Nothing is written to a file before it has passed the checks.
Attempt tryOpen(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return failedWith(rc, raw);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed the checks, closing it must not fold its WAL into it: a file
    // that is set aside or left alone stays as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    long long applicationId = 0, version = 0, objects = 0;
    if ((rc = queryInt(raw, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = queryInt(raw, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = queryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return failedWith(rc, raw);

    const bool fresh = applicationId == 0 && version == 0 && objects == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) return failed(Verdict::Damaged, "it is not a preference store");
        if (version > kSchemaVersion)
            return failed(Verdict::Unavailable,
                          str("it was written by a newer version (schema ", version, ")"));
        if (version < kSchemaVersion)
            return failed(Verdict::Damaged, str("unknown schema version ", version));
        long long tables = 0;
        if ((rc = queryInt(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                           tables)) != SQLITE_OK)
            return failedWith(rc, raw);
        if (tables != 1) return failed(Verdict::Damaged, "its table is missing");
        std::string check;
        if ((rc = queryText(raw, "PRAGMA quick_check", check)) != SQLITE_OK) return failedWith(rc, raw);
        if (check != "ok") return failed(Verdict::Damaged, "integrity check: " + check);
    }

    std::string mode;
    if ((rc = queryText(raw, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return failedWith(rc, raw);
    if (mode != "wal") return failed(Verdict::Unavailable, "write-ahead logging is not available");
    if ((rc = sqlite3_exec(raw, kSettings, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failedWith(rc, raw);
    if (fresh && (rc = sqlite3_exec(raw, createSchema().c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failedWith(rc, raw);

    Attempt attempt;
    Statement rows = prepare(raw, "SELECT key, type, value FROM prefs", rc);
    // The marker is ours but the table has other columns.
    if (rc == SQLITE_ERROR) return failed(Verdict::Damaged, sqlite3_errmsg(raw));
    if (rc != SQLITE_OK) return failedWith(rc, raw);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        PrefEntry entry;
        if (readRow(rows.get(), entry)) {
            attempt.entries.push_back(std::move(entry));
        } else {
            ++attempt.unreadableRows;
        }
    }
    if (rc != SQLITE_DONE) return failedWith(rc, raw);
    rows.reset();

    attempt.upsert = prepare(raw, kUpsert, rc);
    if (rc != SQLITE_OK) return failedWith(rc, raw);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    attempt.verdict = Verdict::Ready;
    attempt.db = std::move(db);
    return attempt;
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file and its WAL companions to a name no file has yet. A stale WAL must go with
// the file: left beside a fresh file it would be replayed into it.
std::optional<std::string> setAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".damaged-" + localTimestamp();
    std::string aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = str(stem, "-", n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path) : path_(std::move(path)) {
    open();
}

SqlitePrefStore::~SqlitePrefStore() {
    if (!db_) return;
    savePending();
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

void SqlitePrefStore::open() {
    const auto fallBack = [this](const std::string& why) {
        Log::warning(
            str("Saved preferences at ", path_, " ", why, "; this run keeps preferences in memory only"));
    };

    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    Attempt attempt = tryOpen(path_);
    if (attempt.verdict == Verdict::Damaged) {
        const std::string damage = attempt.reason;
        attempt = {};  // closes the file before it is renamed
        std::string error;
        const auto aside = setAside(path_, error);
        if (!aside)
            return fallBack(str("are damaged (", damage, ") and cannot be moved aside (", error, ")"));
        setAsidePath_ = *aside;
        attempt = tryOpen(path_);
        if (attempt.verdict != Verdict::Ready)
            return fallBack(str("were damaged (", damage, ") and moved to ", *aside,
                                "; a fresh file cannot be opened (", attempt.reason, ")"));
        Log::warning(str("Saved preferences at ", path_, " were damaged (", damage, "); moved them to ",
                         *aside, " and started afresh"));
    } else if (attempt.verdict == Verdict::Unavailable) {
        return fallBack(str("cannot be opened (", attempt.reason, ")"));
    }

    db_ = attempt.db.release();
    upsert_ = attempt.upsert.release();
    for (auto& entry : attempt.entries) values_.put(std::move(entry));
    if (attempt.unreadableRows > 0)
        Log::warning(str("Saved preferences at ", path_, " hold ", attempt.unreadableRows,
                         " unreadable entries; they read as absent"));
}

const PrefEntry* SqlitePrefStore::find(std::string_view key) const {
    return values_.find(key);
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
    return values_.entries();
}

void SqlitePrefStore::put(PrefEntry entry) {
    const PrefEntry* old = values_.find(entry.key);
    // Rewriting the value a key already holds costs no commit (some callers write every frame).
    const bool unchanged = old && samePrefValue(*old, entry);
    if (!unchanged && db_) {
        std::erase(pending_, entry.key);
        pending_.push_back(entry.key);
    }
    values_.put(std::move(entry));
    lastWriteSaved_ = db_ && savePending();
}

// Writes every pending key. Several pending keys (after a failure) go in one transaction so the
// file never holds half of a sequence of writes the run made (money taken, the item not given).
bool SqlitePrefStore::savePending() {
    if (pending_.empty()) return true;
    const bool batch = pending_.size() > 1;
    int rc = batch ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
    for (const std::string& key : pending_) {
        if (rc != SQLITE_OK) break;
        rc = upsert(*values_.find(key));
    }
    if (batch && rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        pending_.clear();
        return true;
    }
    const std::string reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reportWriteFailure(reason);
    return false;
}

int SqlitePrefStore::upsert(const PrefEntry& entry) {
    sqlite3_stmt* s = upsert_;
    sqlite3_bind_text(s, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, prefTypeName(entry.type), -1, SQLITE_STATIC);
    switch (entry.type) {
        case PrefType::Int:
            sqlite3_bind_int(s, 3, entry.intValue);
            break;
        case PrefType::Float:
            sqlite3_bind_double(s, 3, entry.floatValue);
            break;
        case PrefType::Text:
            sqlite3_bind_text(s, 3, entry.textValue.data(), static_cast<int>(entry.textValue.size()),
                              SQLITE_STATIC);
            break;
    }
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
}

void SqlitePrefStore::reportWriteFailure(const std::string& reason) {
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    Log::warning(str("Saved preferences at ", path_, " cannot be written (", reason,
                     "); changes are kept for this run and saved once writing works again"));
}

}  // namespace bm
