#pragma once
// Where the application keeps its files: the platform's per-user data folder for the
// application "bruskman" ($XDG_DATA_HOME/bruskman, else ~/.local/share/bruskman on Linux; the
// app's internal storage on Android), as SDL reports it. The folder is created when missing.
#include <string>

namespace bm {

// The folder, without a trailing separator.
std::string userDataFolder();
// The preference store's file in that folder: <userDataFolder()>/prefs.db.
std::string defaultPrefsPath();

}  // namespace bm
