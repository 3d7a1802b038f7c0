#pragma once
// Where a damaged preference file goes: beside it, as prefs.db.damaged-YYYYMMDD-HHMMSS (with
// -2, -3, ... when that name is taken), with its -wal and -shm.
#include <optional>
#include <string>

namespace bm {

// Renames the file and its WAL companions aside; the new name, or none (and `error`). A stale
// WAL must go with the file: left beside a fresh file it would be replayed into it.
std::optional<std::string> setPrefsFileAside(const std::string& path, std::string& error);
// Copies the file and its WAL aside, for whoever wants to recover what they held, and leaves
// the file where it is.
std::optional<std::string> keepPrefsFileCopy(const std::string& path, std::string& error);
// Whether the file or one of its companions is a symbolic link.
bool prefsFileIsLink(const std::string& path);

}  // namespace bm
