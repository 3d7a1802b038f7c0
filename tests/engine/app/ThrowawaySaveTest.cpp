// The runs that play by themselves leave the player's saved progress alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TestFiles.h"

namespace bm {
namespace {

// The game binary with the folder as the user data folder and no --prefs: the player's own save.
int runInUserFolder(const test::TempFolder& folder, const std::string& args) {
    const std::string cmd = "cd '" + folder.path().string() + "' && SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                            folder.path().string() + "' '" + BM_APP_PATH + "' " + args + " > '" +
                            folder.file("out.txt") + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The attract demo answers the consent question and the monkey taps whatever it finds: both
// write saved keys within their first frames, on a save of their own.
TEST(ThrowawaySave, TheDemoAndTheMonkeyNeverTouchThePlayersSave) {
    struct Case {
        const char* name;
        const char* args;
    };
    const Case cases[] = {
        {"attract demo", "--headless --offline --frames 600"},
        {"monkey", "--headless --offline --monkey 2 --frames 600"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        ASSERT_EQ(runInUserFolder(folder, "prefs set Cash 7 --int"), 0) << c.name;

        // Given a save of its own the run does write it: the check below can fail.
        runInUserFolder(folder, std::string(c.args) + " --prefs '" + folder.file("own.db") + "'");
        ASSERT_EQ(runInUserFolder(folder, "prefs get ConsentAd --prefs '" + folder.file("own.db") + "'"), 0)
            << c.name;

        runInUserFolder(folder, c.args);
        ASSERT_EQ(runInUserFolder(folder, "prefs list"), 0) << c.name;
        const std::string listed = test::readFile(folder.file("out.txt"));
        EXPECT_NE(listed.find("Cash int 7"), std::string::npos) << c.name << "\n" << listed;
        EXPECT_EQ(listed.find("ConsentAd"), std::string::npos) << c.name << "\n" << listed;
    }
}

}  // namespace
}  // namespace bm
