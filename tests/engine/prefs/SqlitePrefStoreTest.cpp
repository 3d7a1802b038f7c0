// The store on disk: what survives a restart, and how a bad file is met without losing progress.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Exercises SqlitePrefStore on real files: most tests write through one store, let it go out of
// scope and open the path again to see what was kept. Raw SQLite connections and plain file writes
// prepare damaged, foreign, newer or hand-edited files in between. Warnings are counted
// throughout, since each problem is to be reported once however many writes follow. The full-disk
// case runs in a forked child because it changes limits of the whole process.
class SqlitePrefStoreTest : public testing::Test {
protected:
    test::TempFolder folder;
    std::string path = folder.file("prefs.db");
};

TEST_F(SqlitePrefStoreTest, AReopenedStoreHoldsTheLastValueOfEveryKey) {
    const std::vector<PrefEntry> samples = test::samplePrefs();
    {
        SqlitePrefStore store(path);
        // Each key is first written as text, so the put that follows has to replace the type as
        // well as the value.
        for (const PrefEntry& sample : samples) store.setText(sample.key, "overwritten with another type");
        for (const PrefEntry& sample : samples) store.put(sample);
    }
    test::LoggedWarnings warnings;
    SqlitePrefStore reopened(path);
    EXPECT_TRUE(reopened.persistent());
    EXPECT_TRUE(warnings.lines.empty());
    ASSERT_EQ(reopened.entries().size(), samples.size());
    for (const PrefEntry& sample : samples) {
        const PrefEntry* stored = reopened.find(sample.key);
        ASSERT_NE(stored, nullptr) << sample;
        // Plain == would not do for the samples: a NaN differs from itself, and -0 equals 0.
        EXPECT_TRUE(test::sameEntry(*stored, sample)) << *stored << " was written as " << sample;
    }
}

TEST_F(SqlitePrefStoreTest, CreatesMissingFoldersAndMarksTheFileAsAPreferenceStore) {
    const std::string nested = folder.file("a/b/prefs.db");
    // The temporary store is destroyed at the end of this statement, before the queries below open
    // the file themselves.
    SqlitePrefStore(nested).setInt("Cash", 5);
    EXPECT_EQ(test::sqliteQuery(nested, "PRAGMA application_id"), std::to_string(0x42726B50));
    EXPECT_EQ(test::sqliteQuery(nested, "PRAGMA user_version"), "2");
    // WAL mode is recorded in the database file, so a separate connection sees it too.
    EXPECT_EQ(test::sqliteQuery(nested, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(test::sqliteQuery(nested, "SELECT value FROM prefs WHERE key = 'Cash'"), "5");
}

TEST_F(SqlitePrefStoreTest, AnEmptyFileIsANewStore) {
    // SQLite takes a file of zero bytes for an empty database, so there is nothing to set aside or
    // warn about.
    test::writeFile(path, "");
    test::LoggedWarnings warnings;
    SqlitePrefStore store(path);
    store.setInt("Cash", 1);
    EXPECT_TRUE(store.lastWriteSaved());
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_TRUE(store.setAsidePath().empty());
}

struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// 400 values of 200 characters are 80,000 bytes, at least 20 pages of 4096. That leaves real
// content in the parts the damaged cases cut off or overwrite.
void writeRealStore(const std::string& path) {
    SqlitePrefStore store(path);
    for (int i = 0; i < 400; ++i) store.setText("costgun" + std::to_string(i), std::string(200, 'x'));
}

class BadFileTest : public testing::TestWithParam<BadFile> {
protected:
    test::TempFolder folder;
    std::string path = folder.file("prefs.db");
};

TEST_P(BadFileTest, IsSetAsideWithOneWarningAndAFreshStoreWorks) {
    GetParam().make(path);
    const std::string original = test::readFile(path);
    // SQLite finds a log by the database's name plus -wal. Left behind, this one would lie beside
    // the fresh store as if it were its own, so it has to move along with the bad file.
    test::writeFile(path + "-wal", "a log that belongs to the bad file");

    std::string aside;
    {
        test::LoggedWarnings warnings;
        SqlitePrefStore store(path);
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.entries().empty());
        // An ASSERT, because the next lines index the first warning.
        ASSERT_EQ(warnings.lines.size(), 1u);
        aside = store.setAsidePath();
        EXPECT_NE(warnings.lines[0].find(aside), std::string::npos) << warnings.lines[0];
        EXPECT_NE(aside.find("prefs.db.damaged-"), std::string::npos) << aside;
        store.setInt("Cash", 42);
        EXPECT_TRUE(store.lastWriteSaved());
    }
    // Setting aside must keep every byte, so that progress might still be recovered from the file.
    EXPECT_EQ(test::readFile(aside), original);
    EXPECT_EQ(test::readFile(aside + "-wal"), "a log that belongs to the bad file");

    test::LoggedWarnings warnings;
    SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Cash"), 42);
    EXPECT_TRUE(warnings.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(
        BadFile{"GarbageBytes",
                [](const std::string& path) {
                    // The fixed seed gives the same bytes on every run.
                    std::mt19937 random(7);
                    std::string bytes(8192, '\0');
                    for (char& c : bytes) c = static_cast<char>(random());
                    test::writeFile(path, bytes);
                }},
        BadFile{"TruncatedStore",
                [](const std::string& path) {
                    writeRealStore(path);
                    // The header at the start survives, so the file still looks like a store but
                    // lacks its later pages.
                    fs::resize_file(path, fs::file_size(path) / 2);
                }},
        BadFile{"OverwrittenPage",
                [](const std::string& path) {
                    writeRealStore(path);
                    std::string bytes = test::readFile(path);
                    // Overwrites bytes 12288 to 16383, the fourth block of 4096, and leaves the
                    // header intact. The damage therefore shows only when the content is read.
                    std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 4, '\x5a');
                    test::writeFile(path, bytes);
                }},
        BadFile{"ForeignSqliteDatabase",
                [](const std::string& path) {
                    // A sound SQLite database, but without the store's application_id, so it
                    // belongs to something else.
                    test::sqliteExec(
                        path,
                        "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);");
                }},
        BadFile{"MarkerWithoutTable",
                [](const std::string& path) {
                    // 1114794832 is 0x42726B50 in decimal, the id a real store carries. The marker
                    // is right here, but the prefs table is missing.
                    test::sqliteExec(
                        path,
                        "PRAGMA application_id=1114794832; PRAGMA user_version=1; CREATE TABLE other(x);");
                }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreTest, AStoreOfANewerVersionIsLeftUntouchedAndTheRunKeepsValuesInMemory) {
    SqlitePrefStore(path).setInt("Cash", 7);
    // One above the version 2 that the store writes itself.
    test::sqliteExec(path, "PRAGMA user_version=3");
    const std::string before = test::readFile(path);

    test::LoggedWarnings warnings;
    {
        SqlitePrefStore store(path);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(warnings.lines.size(), 1u);
        store.setInt("Cash", 9);
        EXPECT_EQ(store.getInt("Cash"), 9);
        EXPECT_FALSE(store.lastWriteSaved());
    }
    EXPECT_EQ(test::readFile(path), before);
    EXPECT_EQ(warnings.lines.size(), 1u);
    // A newer version is not damage, so nothing may be renamed either.
    for (const auto& file : fs::directory_iterator(folder.path()))
        EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
}

TEST_F(SqlitePrefStoreTest, AFolderThatCannotBeCreatedGivesAStoreInMemory) {
    test::writeFile(folder.file("file"), "a file where a folder should be");
    test::LoggedWarnings warnings;
    SqlitePrefStore store(folder.file("file/prefs.db"));
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(store.getInt("Cash"), std::nullopt);
    store.setInt("Cash", 3);
    EXPECT_EQ(store.getInt("Cash"), 3);
    // The failed write adds no second warning to the one given on opening.
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(SqlitePrefStoreTest, HandEditedRowsThatCannotBeReadAreSkippedWithOneWarning) {
    SqlitePrefStore(path).setInt("Cash", 7);
    // Four rows, each unreadable in its own way: an unknown type, 4294967296 (2^32) which does not
    // fit an int, text in an int row, and no type at all. Together they give one warning.
    test::sqliteExec(path,
                     "INSERT INTO prefs VALUES('bool', 'bool', 1, NULL), ('big', 'int', 4294967296, NULL),"
                     " ('word', 'int', 'x', NULL), ('untyped', NULL, 1, NULL)");
    const std::string edited = test::readFile(path);
    test::LoggedWarnings warnings;
    {
        SqlitePrefStore store(path);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.getInt("Cash"), 7);
        EXPECT_EQ(store.entries().size(), 1u);
        EXPECT_EQ(warnings.lines.size(), 1u);
        // Kept for recovery, then dropped from the file: the next start finds nothing wrong.
        EXPECT_EQ(test::readFile(store.setAsidePath()), edited);
    }
    SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Cash"), 7);
    // The listener from the first start is still active, so a count of 1 means the reopening was
    // silent.
    EXPECT_EQ(warnings.lines.size(), 1u);
}

// Runs in a child process whose file size limit stands in for a full disk. Returns a bit per
// failed check, so the parent can tell which one failed.
int writeOnAFullDisk(const std::string& path) {
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Once
    // ignored, the write fails with an error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    int warnings = 0;
    Log::addListener([&](LogLevel level, const std::string&) { warnings += level >= LogLevel::Warning; });
    // Opened before the limit drops, so that only the later writes fail and not the opening.
    SqlitePrefStore store(path);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit full = unlimited;
    // Only the soft limit changes; the hard limit stays, which allows an unprivileged process to
    // raise it again below.
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);

    int failed = 0;
    store.setInt("Cash", 50);
    failed |= store.lastWriteSaved() ? 1 : 0;
    failed |= store.getInt("Cash") == 50 ? 0 : 2;
    // A second refused write, to see that it is not reported again.
    store.setInt("costgun3", 0);
    failed |= store.lastWriteSaved() ? 4 : 0;
    failed |= warnings == 1 ? 0 : 8;

    setrlimit(RLIMIT_FSIZE, &unlimited);
    // This write has to succeed and carry the two refused ones with it; the parent checks that in
    // the file.
    store.setInt("Gun", 3);
    failed |= store.lastWriteSaved() ? 0 : 16;
    failed |= warnings == 1 ? 0 : 32;
    // The bits add up to 63 at most, which fits the 8 bits of an exit status. A result of 9, for
    // example, is 1 + 8: the first write claimed to be saved and the warning count was wrong.
    return failed;
}

TEST_F(SqlitePrefStoreTest, WritesRefusedByAFullDiskStayInMemoryAndAreSavedWithTheNextWrite) {
    // Leaves 100 on disk, so reading 50 at the end proves that the refused write was saved later.
    SqlitePrefStore(path).setInt("Cash", 100);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) _exit(writeOnAFullDisk(path));  // _exit: the child skips the parent's teardown
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself, hence this check before
    // it is read.
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);

    SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Cash"), 50);
    EXPECT_EQ(reopened.getInt("costgun3"), 0);
    EXPECT_EQ(reopened.getInt("Gun"), 3);
    EXPECT_EQ(test::sqliteQuery(path, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace bm
