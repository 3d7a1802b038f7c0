#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/prefs/PrefChecksum.h"
#include "engine/prefs/PrefsFileAside.h"

namespace bm {
namespace {

namespace fs = std::filesystem;
using Access = SqlitePrefStore::Access;

// The file's marker: application_id "BrkP" and the schema version in user_version.
constexpr int kApplicationId = 0x42726B50;
// 1: key, type and value. 2: and a checksum of each value.
constexpr int kSchemaVersion = 2;
// The game waits a moment for another writer's commit or checkpoint; a file locked for good
// must not stall its start. The tool waits longer, so that several started at once take turns.
constexpr int kGameBusyTimeoutMs = 1000;
constexpr int kToolBusyTimeoutMs = 10000;
constexpr int kJournalRetryMs = 5;

// The table as SQLite keeps its text. A store whose table reads otherwise - a constraint, a
// column, a trigger or an index added by hand - may refuse the game's writes, and is not used.
// No constraints on type and value: quick_check would hold a hand-edited row against the
// whole file. Rows are checked one by one as they are read.
constexpr const char* kTableV1 =
    "CREATE TABLE prefs( key TEXT PRIMARY KEY NOT NULL, type TEXT, value) WITHOUT ROWID";
constexpr const char* kTable =
    "CREATE TABLE prefs( key TEXT PRIMARY KEY NOT NULL, type TEXT, value, checksum INTEGER) WITHOUT ROWID";

// The WAL is checkpointed every 256 pages (1 MiB) and cut back to that size afterwards.
constexpr const char* kSettings =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=256;"
    "PRAGMA journal_size_limit=1048576;";

std::string markSchema() {
    return str("PRAGMA application_id=", kApplicationId, ";PRAGMA user_version=", kSchemaVersion, ";");
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value, checksum) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, checksum = "
    "excluded.checksum";

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

struct FreeValue {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using Value = std::unique_ptr<sqlite3_value, FreeValue>;

// What an attempt to open the file found. Damaged files are set aside; unavailable ones are
// never touched, because the progress in them may be intact.
enum class Verdict { Ready, Damaged, Unavailable };

struct Attempt {
    Verdict verdict = Verdict::Unavailable;
    std::string reason;
    Db db;
    Statement upsert;
    std::vector<PrefEntry> entries;
    // Keys (as stored) of rows that cannot be read or whose checksum fails.
    std::vector<Value> damagedKeys;
    // Of a Damaged file: the values that could still be read, for the fresh store.
    std::vector<PrefEntry> salvage;
    // Rows of an old store that could not be read and were not carried into its new table,
    // and where the copy of the file holding them went.
    int droppedRows = 0;
    std::string keptCopy;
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
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (rc == SQLITE_CANTOPEN_SYMLINK)
        reason = "it is a link, and saved progress is never written through one";
    if (primary == SQLITE_NOTADB) reason = "it is not a preference store (" + reason + ")";
    return failed(damaged ? Verdict::Damaged : Verdict::Unavailable, reason);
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

int exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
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

// Every row of the table. With checksums, a row whose checksum is missing or wrong is damaged
// like one that cannot be read.
int readRows(sqlite3* db, bool withChecksums, Attempt& attempt) {
    int rc = SQLITE_OK;
    Statement rows = prepare(
        db,
        withChecksums ? "SELECT key, type, value, checksum FROM prefs" : "SELECT key, type, value FROM prefs",
        rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        PrefEntry entry;
        const bool sound = readRow(rows.get(), entry) &&
                           (!withChecksums || (sqlite3_column_type(rows.get(), 3) == SQLITE_INTEGER &&
                                               sqlite3_column_int64(rows.get(), 3) == prefChecksum(entry)));
        if (sound) {
            attempt.entries.push_back(std::move(entry));
        } else {
            attempt.damagedKeys.emplace_back(sqlite3_value_dup(sqlite3_column_value(rows.get(), 0)));
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The rows of a table of the wrong shape, for the fresh store that replaces it: the checked
// ones where it still has checksums, the readable ones where it never had them.
std::vector<PrefEntry> salvageRows(sqlite3* db) {
    Attempt rows;
    if (readRows(db, true, rows) != SQLITE_OK) {
        rows = {};
        if (readRows(db, false, rows) != SQLITE_OK) return {};
    }
    return std::move(rows.entries);
}

// A file URI for a path (SQLite reads '?', '#' and '%' in one as syntax).
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            uri += str('%', "0123456789ABCDEF"[(c >> 4) & 0xf], "0123456789ABCDEF"[c & 0xf]);
        } else {
            uri += c;
        }
    }
    return uri;
}

// Writes one entry with the upsert statement; SQLITE_OK when it is stored.
int upsertEntry(sqlite3_stmt* s, const PrefEntry& entry) {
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
    sqlite3_bind_int64(s, 4, prefChecksum(entry));
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
}

// The schema checks, made in one read transaction so that a store being created by another
// process at the same moment is seen either before or after, never half made.
Attempt inspect(sqlite3* db, long long& version, bool& fresh) {
    long long applicationId = 0, objects = 0;
    int rc = SQLITE_OK;
    if ((rc = queryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return failedWith(rc, db);
    fresh = applicationId == 0 && version == 0 && objects == 0;
    if (fresh) return failed(Verdict::Ready, "");
    if (applicationId != kApplicationId) return failed(Verdict::Damaged, "it is not a preference store");
    if (version > kSchemaVersion)
        return failed(Verdict::Unavailable, str("it was written by a newer version (schema ", version, ")"));
    if (version < 1) return failed(Verdict::Damaged, str("unknown schema version ", version));
    long long tables = 0;
    if ((rc = queryInt(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                       tables)) != SQLITE_OK)
        return failedWith(rc, db);
    if (tables != 1) return failed(Verdict::Damaged, "its table is missing");
    std::string table;
    if ((rc = queryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                        table)) != SQLITE_OK)
        return failedWith(rc, db);
    if (objects != 1 || table != (version == 1 ? kTableV1 : kTable)) {
        Attempt attempt =
            failed(Verdict::Damaged, "its table is not the one the game makes and may refuse writes");
        attempt.salvage = salvageRows(db);
        return attempt;
    }
    std::string check;
    if ((rc = queryText(db, "PRAGMA quick_check", check)) != SQLITE_OK) return failedWith(rc, db);
    if (check != "ok") return failed(Verdict::Damaged, "integrity check: " + check);
    return failed(Verdict::Ready, "");
}

// Gives a store of schema 1 its checksums, inside the caller's write transaction: the table is
// made anew in the current shape and every value that reads is copied over.
// Rows that cannot be read are not carried; the game keeps a copy of the file first.
int migrate(sqlite3* db, const std::string& path, Access access, Attempt& attempt) {
    int rc = readRows(db, false, attempt);
    if (rc != SQLITE_OK) return rc;
    if (!attempt.damagedKeys.empty() && access == Access::Game) {
        std::string error;
        const auto copy = keepPrefsFileCopy(path, error);
        if (!copy) return SQLITE_CANTOPEN;  // nothing is dropped without its copy
        attempt.keptCopy = *copy;
        attempt.droppedRows = static_cast<int>(attempt.damagedKeys.size());
    }
    if ((rc = exec(db, "ALTER TABLE prefs RENAME TO prefs_v1")) != SQLITE_OK ||
        (rc = exec(db, std::string(kTable) + ";" + markSchema())) != SQLITE_OK)
        return rc;
    Statement upsert = prepare(db, kUpsert, rc);
    if (rc != SQLITE_OK) return rc;
    for (const PrefEntry& entry : attempt.entries)
        if ((rc = upsertEntry(upsert.get(), entry)) != SQLITE_OK) return rc;
    attempt.entries.clear();
    attempt.damagedKeys.clear();
    return exec(db, "DROP TABLE prefs_v1");
}

// Checks that the file is a healthy preference store (or a new empty file) and opens it.
// Nothing is written to a file before it has passed the checks.
Attempt tryOpen(const std::string& path, Access access) {
    const bool readOnly = access == Access::ReadOnly;
    std::error_code ec;
    if (readOnly && !fs::exists(path, ec)) return failed(Verdict::Unavailable, "there is no such file");
    // A read must not leave a -wal and -shm behind: without a -wal there is nothing but the
    // file to read, and it is opened as a file that does not change.
    const std::string target =
        readOnly ? fileUri(path) + (fs::exists(path + "-wal", ec) ? "?mode=ro" : "?mode=ro&immutable=1")
                 : path;
    const int flags = SQLITE_OPEN_NOFOLLOW | (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                                                       : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return failedWith(rc, raw);
    sqlite3_extended_result_codes(raw, 1);
    const int busyTimeoutMs = access == Access::Game ? kGameBusyTimeoutMs : kToolBusyTimeoutMs;
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    // Until the file has passed the checks, closing it must not fold its WAL into it: a file
    // that is set aside or left alone stays as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    long long version = 0;
    bool fresh = false;
    if ((rc = exec(raw, "BEGIN")) != SQLITE_OK) return failedWith(rc, raw);
    Attempt attempt = inspect(raw, version, fresh);
    exec(raw, "COMMIT");
    if (attempt.verdict != Verdict::Ready) return attempt;

    if (!readOnly) {
        std::string mode;
        // Two processes switching a fresh file to WAL at once both hold a read lock and want the
        // exclusive one: SQLite answers one of them "busy" at once instead of waiting (its busy
        // handler would deadlock). The other finishes soon, so that one tries again.
        for (int waitedMs = 0;; waitedMs += kJournalRetryMs) {
            rc = queryText(raw, "PRAGMA journal_mode=WAL", mode);
            if ((rc & 0xff) != SQLITE_BUSY || waitedMs >= busyTimeoutMs) break;
            sqlite3_sleep(kJournalRetryMs);
        }
        if (rc != SQLITE_OK) return failedWith(rc, raw);
        if (mode != "wal") return failed(Verdict::Unavailable, "write-ahead logging is not available");
        if ((rc = exec(raw, kSettings)) != SQLITE_OK) return failedWith(rc, raw);
        // Made or brought up to date under the write lock; another process may have done it
        // since the checks.
        if ((rc = exec(raw, "BEGIN IMMEDIATE")) != SQLITE_OK) return failedWith(rc, raw);
        long long objects = 0;
        if ((rc = queryInt(raw, "PRAGMA user_version", version)) == SQLITE_OK &&
            (rc = queryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) == SQLITE_OK) {
            if (objects == 0) {
                rc = exec(raw, std::string(kTable) + ";" + markSchema());
            } else if (version == 1) {
                rc = migrate(raw, path, access, attempt);
            }
        }
        if (rc == SQLITE_OK) rc = exec(raw, "COMMIT");
        if (rc != SQLITE_OK) {
            Attempt failure = failedWith(rc, raw);
            exec(raw, "ROLLBACK");
            return failure;
        }
        version = kSchemaVersion;
    }

    if ((rc = readRows(raw, version >= 2, attempt)) != SQLITE_OK) return failedWith(rc, raw);
    if (!readOnly) {
        attempt.upsert = prepare(raw, kUpsert, rc);
        if (rc != SQLITE_OK) return failedWith(rc, raw);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    attempt.verdict = Verdict::Ready;
    attempt.db = std::move(db);
    return attempt;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path, Access access) : path_(std::move(path)), access_(access) {
    open();
}

SqlitePrefStore::~SqlitePrefStore() {
    if (!db_) return;
    savePending();
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

void SqlitePrefStore::open() {
    const bool game = access_ == Access::Game;
    // The game logs; the tool reports problem() itself.
    const auto fallBack = [&](const std::string& why) {
        problem_ = why;
        if (game)
            Log::warning(
                str("Saved preferences at ", path_, " ", why, "; this run keeps preferences in memory only"));
    };

    if (prefsFileIsLink(path_))
        return fallBack("are a link, and saved progress is never written through one");
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty() && access_ != Access::ReadOnly) fs::create_directories(folder, ec);

    Attempt attempt = tryOpen(path_, access_);
    if (attempt.verdict == Verdict::Damaged && !game) {
        return fallBack(attempt.reason);
    } else if (attempt.verdict == Verdict::Damaged) {
        const std::string damage = attempt.reason;
        std::vector<PrefEntry> salvage = std::move(attempt.salvage);
        attempt = {};  // closes the file before it is renamed
        std::string error;
        const auto aside = setPrefsFileAside(path_, error);
        if (!aside)
            return fallBack(str("are damaged (", damage, ") and cannot be moved aside (", error, ")"));
        setAsidePath_ = *aside;
        attempt = tryOpen(path_, access_);
        if (attempt.verdict != Verdict::Ready)
            return fallBack(str("were damaged (", damage, ") and moved to ", *aside,
                                "; a fresh file cannot be opened (", attempt.reason, ")"));
        Log::warning(
            str("Saved preferences at ", path_, " were damaged (", damage, "); moved them to ", *aside,
                salvage.empty() ? " and started afresh"
                                : str(" and carried the ", salvage.size(), " values they held over")));
        for (PrefEntry& entry : salvage) {
            pending_.push_back(entry.key);
            values_.put(std::move(entry));
        }
    } else if (attempt.verdict == Verdict::Unavailable) {
        return fallBack(str("cannot be opened (", attempt.reason, ")"));
    }

    // A store opened to read is closed again at once: everything it holds is in memory.
    readOnlyLoaded_ = access_ == Access::ReadOnly;
    if (!readOnlyLoaded_) {
        db_ = attempt.db.release();
        upsert_ = attempt.upsert.release();
    }
    for (auto& entry : attempt.entries) values_.put(std::move(entry));
    if (db_ && !pending_.empty()) savePending();
    if (attempt.droppedRows > 0) {
        setAsidePath_ = attempt.keptCopy;
        Log::warning(str("Saved preferences at ", path_, " held ", attempt.droppedRows,
                         " unreadable entries; they read as absent, and a copy of the file is kept at ",
                         attempt.keptCopy));
    }
    if (attempt.damagedKeys.empty()) return;

    // Damaged values read as absent. The game keeps a copy of the file as it found it, then
    // drops them from the file so that the next start does not find them again.
    const size_t damaged = attempt.damagedKeys.size();
    std::string kept;
    if (game && db_ && exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK) {
        std::string error;
        if (const auto copy = keepPrefsFileCopy(path_, error)) {
            int rc = SQLITE_OK;
            Statement remove = prepare(db_, "DELETE FROM prefs WHERE key = ?1", rc);
            for (const Value& key : attempt.damagedKeys) {
                if (rc != SQLITE_OK) break;
                sqlite3_bind_value(remove.get(), 1, key.get());
                rc = sqlite3_step(remove.get()) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
                sqlite3_reset(remove.get());
            }
            kept = str("; a copy of the file is kept at ", *copy);
            setAsidePath_ = *copy;
        } else {
            kept = str("; a copy of the file cannot be kept (", error, ")");
        }
        exec(db_, "COMMIT");
    }
    Log::warning(str("Saved preferences at ", path_, " hold ", damaged,
                     damaged == 1 ? " damaged value" : " damaged values", "; they read as their defaults",
                     kept));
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
    int rc = batch ? exec(db_, "BEGIN IMMEDIATE") : SQLITE_OK;
    for (const std::string& key : pending_) {
        if (rc != SQLITE_OK) break;
        rc = upsert(*values_.find(key));
    }
    if (batch && rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc == SQLITE_OK) {
        pending_.clear();
        return true;
    }
    const std::string reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    reportWriteFailure(reason);
    return false;
}

int SqlitePrefStore::upsert(const PrefEntry& entry) {
    return upsertEntry(upsert_, entry);
}

void SqlitePrefStore::reportWriteFailure(const std::string& reason) {
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    Log::warning(str("Saved preferences at ", path_, " cannot be written (", reason,
                     "); changes are kept for this run and saved once writing works again"));
}

}  // namespace bm
