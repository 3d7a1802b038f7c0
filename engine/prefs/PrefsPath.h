#pragma once
// Where the application keeps its files: the device's per-user data folder for the
// application (named by AppIdentity): $XDG_DATA_HOME/<name>, else ~/.local/share/<name> on
// Linux, the app's internal storage on Android (DeviceServices). Created when missing.
#include <string>

namespace bm {

// The folder, without a trailing separator.
std::string userDataFolder();
// The preference store's file in that folder: <userDataFolder()>/prefs.db.
std::string defaultPrefsPath();

}  // namespace bm
