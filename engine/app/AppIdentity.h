#pragma once
// Who the application is, as the application says before it starts anything: the engine names
// its data folder, its messages and its requests after it, and titles its window with it, but
// never knows the game itself.
#include <string>

namespace bm {

struct AppIdentity {
    // The program's name: its user data folder, the prefix of its messages, its HTTP user agent.
    // Letters, digits, '-' and '_' only (it names a folder).
    std::string name = "app";
    std::string title = "App";  // the window's title
};

// Set once at start, before any engine, platform or SDK is made.
void setAppIdentity(AppIdentity identity);
const AppIdentity& appIdentity();

}  // namespace bm
