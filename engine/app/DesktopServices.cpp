#include "engine/app/DesktopServices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/app/PosixHttpGet.h"
#include "engine/audio/SdlAudioOutput.h"

namespace bm {
namespace {

// SDL's rule by hand, for when SDL cannot create the folder: the store then tries the path,
// fails, and runs in memory - but it names the place the player would look for.
std::string fallbackFolder(const std::string& appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/" + appName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + appName;
    return appName;
}

// Deep font trees exist; looking through this many entries is enough to find a distro's file
// without stalling the first frame.
constexpr int kMaxScannedEntries = 4000;

std::string findUnder(const std::filesystem::path& root, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return {};
    int seen = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (++seen > kMaxScannedEntries) break;
        if (it->path().filename() == file) return it->path().string();
    }
    return {};
}

struct Installed {
    std::mutex mutex;
    std::shared_ptr<DeviceServices> services;
};

Installed& installed() {
    static Installed s;
    return s;
}

}  // namespace

std::string DesktopServices::userDataFolder(const std::string& appName) {
    // An empty organisation keeps SDL from adding a folder level of its own.
    char* prefPath = SDL_GetPrefPath("", appName.c_str());
    if (!prefPath) return fallbackFolder(appName);
    std::string folder = prefPath;
    SDL_free(prefPath);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::vector<std::string> DesktopServices::fontFiles(const std::string& file) {
    std::vector<std::string> paths;
    // Shipped beside the game first (packaged releases), then the places Linux distributions
    // install DejaVu.
    if (char* base = SDL_GetBasePath()) {
        paths.push_back(std::string(base) + "fonts/" + file);
        SDL_free(base);
    }
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/",
          "/usr/share/fonts/dejavu-sans-fonts/", "/usr/share/fonts/truetype/", "/usr/local/share/fonts/"})
        paths.push_back(std::string(dir) + file);
    std::error_code ec;
    const bool anyThere = std::any_of(paths.begin(), paths.end(),
                                      [&](const std::string& p) { return std::filesystem::exists(p, ec); });
    if (!anyThere)
        if (std::string found = findUnder("/usr/share/fonts", file); !found.empty()) paths.push_back(found);
    return paths;
}

std::unique_ptr<AudioOutput> DesktopServices::openAudioOutput(std::string* error) {
    return SdlAudioOutput::open(error);
}

HttpAnswer DesktopServices::httpGet(const std::string& host, int port, const std::string& path,
                                    const std::string& userAgent, double timeoutSeconds) {
    return posixHttpGet(host, port, path, userAgent, timeoutSeconds);
}

int DesktopServices::utcOffsetSeconds(double utcSeconds) {
    const std::time_t at = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

bool DesktopServices::copyToClipboard(const std::string& text, std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (error) *error = "no window, so no clipboard";
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

std::shared_ptr<DeviceServices> deviceServices() {
    std::lock_guard lock(installed().mutex);
    if (!installed().services) installed().services = std::make_shared<DesktopServices>();
    return installed().services;
}

std::shared_ptr<DeviceServices> useDeviceServices(std::shared_ptr<DeviceServices> services) {
    std::lock_guard lock(installed().mutex);
    auto previous = std::move(installed().services);
    installed().services = std::move(services);
    return previous;
}

}  // namespace bm
