/*
 * Places the preference file in the folder the device services give for the application's name.
 */
#include "engine/prefs/PrefsPath.h"

#include "engine/app/AppIdentity.h"
#include "engine/app/Platform.h"

namespace bm {

std::string userDataFolder() {
    return deviceServices()->userDataFolder(appIdentity().name);
}

std::string defaultPrefsPath() {
    return userDataFolder() + "/prefs.db";
}

}  // namespace bm
