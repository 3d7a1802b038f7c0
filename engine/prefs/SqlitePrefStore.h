#pragma once
// Saved progress on disk: one SQLite file in WAL mode. Every write is its own committed
// transaction, so a write that has returned survives the process being killed at any moment
// (synchronous=NORMAL: a power loss may still take the last commits). Reads are served from a
// copy in memory loaded at open, so they cost a map lookup and never fail.
//
// Each value is stored with a checksum of its key, type and value (PrefChecksum). A value
// whose checksum does not match reads as absent (the caller's default); the game's own store
// logs it, keeps a copy of the file beside it (prefs.db.damaged-YYYYMMDD-HHMMSS) and drops the
// damaged values from the file. Stores written before checksums existed are given them when
// the game or the tool first writes to them; their values are kept.
//
// Opening never fails. For the game (Access::Game): a damaged file, one that is not a
// preference store, or one whose table is not the one the game makes (and might refuse writes)
// is renamed aside with its -wal and -shm and a fresh store is started; the values that could
// still be read from a table of the wrong shape are carried into the fresh store. A file that
// cannot be used without being damaged - an unwritable folder, a lock held too long by another
// program, a newer schema, a link - is left untouched and the run keeps its preferences in
// memory only. Each of these cases logs one warning. When a write fails (disk full) the value
// stays in memory, one warning is logged, and the write is retried with the next one.
//
// Nothing is ever written through a link: a prefs.db (or -wal, -shm) that is a link is refused.
//
// The prefs tool opens a store to edit (Access::Edit: created when missing, never set aside)
// or to read (Access::ReadOnly: nothing is created, moved or written). A file that is not a
// store is then reported through problem().
//
// Another process writing the same file (the prefs tool) is not seen by an open store. Writers
// wait for each other's locks (a busy timeout) rather than fail.
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bm {

class SqlitePrefStore final : public PrefStore {
public:
    enum class Access { Game, Edit, ReadOnly };

    // Creates the folder and the file when missing (unless ReadOnly).
    explicit SqlitePrefStore(std::string path, Access access = Access::Game);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    const PrefEntry* find(std::string_view key) const override;
    void put(PrefEntry entry) override;
    std::vector<PrefEntry> entries() const override;

    const std::string& path() const { return path_; }
    // False when the file could not be opened and the store runs in memory only.
    bool persistent() const { return db_ != nullptr || readOnlyLoaded_; }
    // Why the store is not persistent ("it is not a preference store"); empty when it is.
    const std::string& problem() const { return problem_; }
    // Whether the last write reached the file (and every earlier one that had failed with it).
    bool lastWriteSaved() const { return lastWriteSaved_; }
    // Where a damaged file was moved (or a copy of it kept) when this store opened; empty
    // when none was.
    const std::string& setAsidePath() const { return setAsidePath_; }

private:
    void open();
    bool savePending();
    int upsert(const PrefEntry& entry);
    void reportWriteFailure(const std::string& reason);

    std::string path_;
    Access access_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool readOnlyLoaded_ = false;
    MemoryPrefStore values_;
    // Keys whose value in memory has not reached the file yet, oldest write first.
    std::vector<std::string> pending_;
    bool lastWriteSaved_ = true;
    bool writeFailureLogged_ = false;
    std::string problem_;
    std::string setAsidePath_;
};

}  // namespace bm
