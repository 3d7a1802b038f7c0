// Saved progress the game meets damaged, old, reshaped or linked: no value is read wrong, none
// is lost, and nothing is written outside the file.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

// POSIX leaves this declaration to the program; posix_spawn below passes it on so that the tools
// run with the test's environment.
extern char** environ;

namespace bm {
namespace {

namespace fs = std::filesystem;

class PrefsDamageTest : public testing::Test {
protected:
    test::TempFolder folder;
    // Only a name: nothing exists there until a test makes a store, a table or a link. It is built
    // from the folder, so it must be declared after it.
    std::string path = folder.file("prefs.db");
};

TEST_F(PrefsDamageTest, AValueDamagedInTheFileReadsAsItsDefaultAndACopyIsKept) {
    {
        // The inner scope closes the store before the file is cut, so the cut falls on a finished
        // file that no connection holds open.
        SqlitePrefStore store(path);
        store.setInt("Cash", 1234);  // the first row sits at the end of its page
        store.setInt("Gun", 3);
    }
    // Cut by one byte, the file still passes SQLite's own checks; the cell at the end of the
    // page reads with its last byte zeroed.
    fs::resize_file(path, fs::file_size(path) - 1);
    ASSERT_EQ(test::sqliteQuery(path, "PRAGMA integrity_check"), "ok");
    // Taken before the store is opened again, to compare byte for byte with the copy it sets
    // aside.
    const std::string damaged = test::readFile(path);

    test::LoggedWarnings warnings;
    {
        SqlitePrefStore store(path);
        // Only the damaged row loses its value. It reads as absent, not as some other number,
        // while its neighbour Gun is still served.
        EXPECT_EQ(store.getInt("Cash"), std::nullopt);
        EXPECT_EQ(store.getInt("Gun"), 3);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(warnings.count("1 damaged value"), 1);
        EXPECT_EQ(test::readFile(store.setAsidePath()), damaged);
        store.setInt("Cash", 50);
    }
    SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Cash"), 50);
    // The warnings object outlives both stores, so a count still at 1 shows that the reopened
    // store found nothing more to complain about: writing 50 replaced the damaged row.
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(PrefsDamageTest, AStoreFromBeforeChecksumsKeepsEveryValue) {
    // The old layout is made by hand: version 1, with no checksum column, and one row of each
    // type.
    test::sqliteExec(path,
                     "CREATE TABLE prefs( key TEXT PRIMARY KEY NOT NULL, type TEXT, value) WITHOUT ROWID;"
                     "PRAGMA application_id=1114794832; PRAGMA user_version=1;"
                     "INSERT INTO prefs VALUES('Cash', 'int', 900), ('music', 'float', 0.25),"
                     " ('LastRewarded', 'text', '638412345678901234');");
    const std::string before = test::readFile(path);
    {
        // A read-only store must understand the old layout without upgrading it; the byte
        // comparison below would catch any change to the file.
        SqlitePrefStore look(path, SqlitePrefStore::Access::ReadOnly);
        EXPECT_EQ(look.getInt("Cash"), 900);
    }
    EXPECT_EQ(test::readFile(path), before);

    test::LoggedWarnings warnings;
    // The first run opens the old layout, the second what the first left behind. Both must give
    // the same values without a warning, and the file ends at version 2.
    for (int run = 0; run < 2; ++run) {
        SqlitePrefStore store(path);
        EXPECT_EQ(store.getInt("Cash"), 900);
        EXPECT_EQ(store.getFloat("music"), 0.25f);
        EXPECT_EQ(store.getText("LastRewarded"), "638412345678901234");
    }
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(test::sqliteQuery(path, "PRAGMA user_version"), "2");
}

TEST_F(PrefsDamageTest, AStoreWhoseTableRefusesWritesIsSetAsideWithItsValuesCarriedOver) {
    // SQLite cannot add such a constraint to an existing table, so the table is renamed, a
    // stricter one is made under its name, and the rows are copied across.
    const std::string reshape = "ALTER TABLE prefs RENAME TO old;";
    const std::string copyBack =
        "INSERT INTO prefs SELECT key, type, value, checksum FROM old; DROP TABLE old;";
    const char* columns = "key TEXT PRIMARY KEY NOT NULL, type TEXT, value, checksum INTEGER";
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"a check",
         reshape + "CREATE TABLE prefs(" + columns + ", CHECK (value < 10)) WITHOUT ROWID;" + copyBack},
        {"a column that may not be empty",
         reshape + "CREATE TABLE prefs(" + columns + ", extra NOT NULL) WITHOUT ROWID;" +
             "INSERT INTO prefs SELECT key, type, value, checksum, 1 FROM old; DROP TABLE old;"},
        {"a trigger that refuses",
         "CREATE TRIGGER no BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's database and set-aside copy, so that a copy found below
        // belongs to this case.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        // The temporary store closes at the end of this statement, before the table is reshaped
        // behind its back.
        SqlitePrefStore(path).setInt("Cash", 7);
        test::sqliteExec(path, c.sql);

        test::LoggedWarnings warnings;
        {
            SqlitePrefStore store(path);
            EXPECT_EQ(store.getInt("Cash"), 7);
            // Checked before any write is asked for: the store must not wait for a failed setInt
            // to notice the refusal.
            EXPECT_FALSE(store.setAsidePath().empty());
            EXPECT_TRUE(fs::exists(store.setAsidePath()));
            // The old table would refuse this: 50 breaks the check value < 10, which 7 passed, and
            // the trigger aborts an update of the existing row.
            store.setInt("Cash", 50);
            EXPECT_TRUE(store.lastWriteSaved());
            EXPECT_EQ(warnings.lines.size(), 1u);
        }
        EXPECT_EQ(SqlitePrefStore(path).getInt("Cash"), 50);
        EXPECT_EQ(warnings.lines.size(), 1u);
    }
}

TEST_F(PrefsDamageTest, AStoreThatIsALinkIsNeverOpenedThroughIt) {
    // The link's target and even its folder are absent, so anything created through the link would
    // be easy to see.
    const std::string elsewhere = folder.file("elsewhere/prefs.db");
    fs::create_symlink(elsewhere, path);
    test::LoggedWarnings warnings;
    {
        SqlitePrefStore store(path);
        EXPECT_FALSE(store.persistent());
        // Without a file the store still works for the run, serving the value from memory.
        store.setInt("Cash", 5);
        EXPECT_EQ(store.getInt("Cash"), 5);
    }
    EXPECT_FALSE(fs::exists(folder.file("elsewhere")));
    EXPECT_TRUE(fs::is_symlink(path));
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.count("never written through one"), 1);

    fs::remove(path);
    SqlitePrefStore(path).setInt("Cash", 9);
    // The second half links the log instead. SQLite keeps its write-ahead log beside the database
    // under this name, so a link here could also lead writes elsewhere. The store above has closed
    // by now; a log left behind would make create_symlink throw.
    fs::create_symlink(folder.file("outside-wal"), path + "-wal");
    SqlitePrefStore linked(path);
    EXPECT_FALSE(linked.persistent());
    EXPECT_FALSE(fs::exists(folder.file("outside-wal")));
}

// Prefs tools started together on a store that does not exist yet: each waits its turn.
TEST_F(PrefsDamageTest, ToolsStartedTogetherOnAFreshStoreAllSucceed) {
    constexpr int kTools = 8;
    // Who gets there first depends on timing, so the race is run six times, each on an emptied
    // folder where the store must be created anew.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        std::vector<pid_t> tools;
        for (int t = 0; t < kTools; ++t) {
            const std::string key = "key" + std::to_string(t);
            std::vector<std::string> args = {BM_APP_PATH, "prefs", "set", key, "1", "--prefs", path};
            std::vector<char*> argv;
            // argv points into the strings of args, so args must be complete and stay alive until
            // the spawn; the list ends with a null pointer.
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            ASSERT_EQ(posix_spawn(&pid, BM_APP_PATH, nullptr, nullptr, argv.data(), environ), 0);
            tools.push_back(pid);
        }
        // Waiting starts only after all eight are launched; waiting inside the first loop would
        // run them one after another.
        for (pid_t pid : tools) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        SqlitePrefStore store(path, SqlitePrefStore::Access::ReadOnly);
        EXPECT_EQ(store.entries().size(), static_cast<size_t>(kTools));
        // No file may have "damaged" in its name: a tool must not take a store that another is
        // still creating for a broken one.
        for (const auto& file : fs::directory_iterator(folder.path()))
            EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
    }
}

}  // namespace
}  // namespace bm
