#include "engine/prefs/PrefsPath.h"

#include <SDL.h>

#include <cstdlib>

namespace bm {
namespace {

constexpr const char* kApplicationFolder = "bruskman";

// SDL's rule by hand, for when SDL cannot create the folder: the store then tries the path,
// fails, and runs in memory - but it names the place the player would look for.
std::string fallbackFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/" + kApplicationFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + kApplicationFolder;
    return kApplicationFolder;
}

}  // namespace

std::string userDataFolder() {
    // An empty organisation keeps SDL from adding a folder level of its own.
    char* prefPath = SDL_GetPrefPath("", kApplicationFolder);
    if (!prefPath) return fallbackFolder();
    std::string folder = prefPath;
    SDL_free(prefPath);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string defaultPrefsPath() {
    return userDataFolder() + "/prefs.db";
}

}  // namespace bm
