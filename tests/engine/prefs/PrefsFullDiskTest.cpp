// A disk that fills up under the store: a writer limited to a file size (what a full disk
// gives it: writes fail with "too large") keeps on writing until the store refuses. The write
// that did not fit fails loudly, and the file holds every write acknowledged before it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

constexpr int kTooManyWrites = 4000;

std::string valueOf(int i) {
    return std::string(1500, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// In a child process, so the size limit binds the writer alone. The number of writes
// acknowledged before the first that failed goes through the pipe. Exit status 0: the failure
// was reported once and the value kept for the run; 254: every write fitted; 253: otherwise.
[[noreturn]] void fillTheDisk(const std::string& path, int pipeOut) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing the writer
    const rlimit limit{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    test::LoggedWarnings warnings;
    SqlitePrefStore store(path);
    int acknowledged = 0;
    for (int i = 0; i < kTooManyWrites; ++i) {
        store.setText("Note" + std::to_string(i), valueOf(i));
        if (!store.lastWriteSaved()) break;
        ++acknowledged;
    }
    // The value that did not fit is still served for the rest of the run.
    const bool served = store.getText("Note" + std::to_string(acknowledged)) == valueOf(acknowledged);
    const bool oneWarning = warnings.count("cannot be written") == 1 && warnings.lines.size() == 1;
    (void)!write(pipeOut, &acknowledged, sizeof acknowledged);
    _exit(acknowledged == kTooManyWrites ? 254 : !oneWarning || !served ? 253 : 0);
}

TEST(PrefsFullDiskTest, TheWriteThatDoesNotFitFailsLoudlyAndTheLastGoodStateStays) {
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    {
        SqlitePrefStore store(path);
        store.setInt("Cash", 5000);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) fillTheDisk(path, fds[1]);
    close(fds[1]);
    int acknowledged = -1;
    ASSERT_EQ(read(fds[0], &acknowledged, sizeof acknowledged), static_cast<ssize_t>(sizeof acknowledged));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 254) << "the size limit never made a write fail";
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << "the failure was not reported once, or the value was lost for the run";
    ASSERT_GT(acknowledged, 10);

    EXPECT_EQ(test::sqliteQuery(path, "PRAGMA integrity_check"), "ok");
    SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Cash"), 5000);
    for (int i = 0; i < acknowledged; ++i)
        ASSERT_EQ(reopened.getText("Note" + std::to_string(i)), valueOf(i))
            << "acknowledged write " << i << " lost";
    EXPECT_FALSE(reopened.has("Note" + std::to_string(acknowledged)));
    // With room again, writing works.
    reopened.setInt("Cash", 4000);
    EXPECT_TRUE(reopened.lastWriteSaved());
}

}  // namespace
}  // namespace bm
