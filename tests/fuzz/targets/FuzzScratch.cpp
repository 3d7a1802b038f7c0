#include "tests/fuzz/targets/FuzzScratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bm::fuzz {
namespace {

namespace fs = std::filesystem;

// Under /dev/shm when there is one: thousands of runs a second should not wear a disk.
const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "bm-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// The folder goes when the process ends normally; a crash leaves it for the post-mortem.
struct RemoveAtExit {
    ~RemoveAtExit() {
        std::error_code ec;
        fs::remove_all(scratchFolder(), ec);
    }
};

}  // namespace

std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    static RemoveAtExit removeAtExit;
    clearScratch();
    const fs::path path = scratchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
    return path.string();
}

void clearScratch() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratchFolder(), ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace bm::fuzz
