/*
 * Moves or copies a preference file to an unused name beside it, together with its WAL. Both
 * operations take one base name from asideName() and add the same suffixes, so SQLite still finds
 * the WAL beside the file it belongs to. Either one stops at the first failure and returns no
 * name.
 */
#include "engine/prefs/PrefsFileAside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/ReadFile.h"
#include "engine/core/SafeWrite.h"
#include "engine/core/Str.h"

namespace bm {

namespace {

namespace fs = std::filesystem;

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the file that no file (or its -wal) has yet.
std::string asideName(const std::string& path) {
    const std::string stem = path + ".damaged-" + localTimestamp();
    std::string aside = stem;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as a taken name too. When
    // the plain name and "-2" are taken, the loop ends on "-3".
    for (int n = 2;
         fs::exists(fs::symlink_status(aside, ec)) || fs::exists(fs::symlink_status(aside + "-wal", ec)); ++n)
        aside = str(stem, "-", n);
    return aside;
}

}  // namespace

std::optional<std::string> setPrefsFileAside(const std::string& path, std::string& error) {
    const std::string aside = asideName(path);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        // The companions are often absent, so a missing piece is skipped and is no failure.
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

std::optional<std::string> keepPrefsFileCopy(const std::string& path, std::string& error) {
    const std::string aside = asideName(path);
    // The -shm is not copied, since SQLite rebuilds that index from the WAL.
    for (const char* suffix : {"", "-wal"}) {
        const FileRead file = readFileBytes(path + suffix);
        // *suffix is zero for the main file, so only a missing -wal is skipped; a missing main
        // file goes on to fail below.
        if (file.status == FileRead::Status::Missing && *suffix) continue;
        if (!file.read() || !replaceFile(aside + suffix, file.bytes, error)) {
            if (error.empty()) error = file.error;
            return std::nullopt;
        }
    }
    return aside;
}

bool prefsFileIsLink(const std::string& path) {
    return isSymlink(path) || isSymlink(path + "-wal") || isSymlink(path + "-shm");
}

}  // namespace bm
