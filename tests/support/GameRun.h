#pragma once
// The game binary run headless in a private data folder (its caches, records and saved
// progress stay there), for the suites that check the command line from the outside.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TestFiles.h"

namespace bm::test {

struct GameRun {
    int status = -1;
    std::string out;  // stdout and stderr
};

inline GameRun runGame(const TempFolder& folder, const std::string& args) {
    const std::string cmd = "cd '" + folder.path().string() + "' && SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                            folder.path().string() + "' '" + BM_APP_PATH + "' --headless --prefs '" +
                            folder.file("prefs.db") + "' " + args + " > '" + folder.file("out.txt") +
                            "' 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder.file("out.txt"))};
}

}  // namespace bm::test
