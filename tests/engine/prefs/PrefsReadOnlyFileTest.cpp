// A prefs file the game may read but not write (a read-only file, a locked-down folder): the
// game reads every value, says so once, and plays on with them in memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

// Makes the file unwritable even for root (the immutable flag) or, for anyone else, takes
// its write permission away. False when neither is possible here.
bool makeUnwritable(const std::string& path, bool on) {
    if (geteuid() != 0) return chmod(path.c_str(), on ? 0444 : 0644) == 0;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

TEST(PrefsReadOnlyFileTest, EveryValueIsReadAndTheProblemIsReportedOnce) {
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    {
        SqlitePrefStore store(path);
        store.setInt("Cash", 1234);
        store.setText("LastMission", "Docks");
    }
    if (!makeUnwritable(path, true)) GTEST_SKIP() << "cannot make a file unwritable here";
    const std::string before = test::readFile(path);
    {
        test::LoggedWarnings warnings;
        SqlitePrefStore store(path);
        EXPECT_EQ(store.getInt("Cash"), 1234);
        EXPECT_EQ(store.getText("LastMission"), "Docks");
        store.setInt("Cash", 99);
        store.setInt("Cash", 98);
        EXPECT_EQ(store.getInt("Cash"), 98);  // the run goes on with what it has
        EXPECT_FALSE(store.lastWriteSaved());
        EXPECT_EQ(warnings.lines.size(), 1u) << (warnings.lines.empty() ? "" : warnings.lines.back());
    }
    makeUnwritable(path, false);
    EXPECT_EQ(test::readFile(path), before);
}

}  // namespace
}  // namespace bm
