#pragma once
// Saved progress on disk: one SQLite file in WAL mode. Every write is its own committed
// transaction, so a write that has returned survives the process being killed at any moment
// (synchronous=NORMAL: a power loss may still take the last commits). Reads are served from a
// copy in memory loaded at open, so they cost a map lookup and never fail.
//
// Opening never fails either. A damaged file, or one that is not a preference store, is renamed
// aside with its -wal and -shm (prefs.db.damaged-YYYYMMDD-HHMMSS) and a fresh store is started.
// A file that cannot be used without being damaged - an unwritable folder, a lock held by another
// program, a newer schema - is left untouched and the run keeps its preferences in memory only.
// Each of these cases logs one warning. When a write fails (disk full) the value stays in memory,
// one warning is logged, and the write is retried with the next one.
//
// Another process writing the same file (the prefs tool) is not seen by an open store.
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bm {

class SqlitePrefStore final : public PrefStore {
public:
    // Creates the folder and the file when missing.
    explicit SqlitePrefStore(std::string path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    const PrefEntry* find(std::string_view key) const override;
    void put(PrefEntry entry) override;
    std::vector<PrefEntry> entries() const override;

    const std::string& path() const { return path_; }
    // False when the file could not be opened and the store runs in memory only.
    bool persistent() const { return db_ != nullptr; }
    // Whether the last write reached the file (and every earlier one that had failed with it).
    bool lastWriteSaved() const { return lastWriteSaved_; }
    // Where a damaged file was moved when this store opened; empty when none was.
    const std::string& setAsidePath() const { return setAsidePath_; }

private:
    void open();
    bool savePending();
    int upsert(const PrefEntry& entry);
    void reportWriteFailure(const std::string& reason);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    MemoryPrefStore values_;
    // Keys whose value in memory has not reached the file yet, oldest write first.
    std::vector<std::string> pending_;
    bool lastWriteSaved_ = true;
    bool writeFailureLogged_ = false;
    std::string setAsidePath_;
};

}  // namespace bm
