#include "engine/app/AppIdentity.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace bm {
namespace {

AppIdentity& identity() {
    static AppIdentity current;
    return current;
}

bool saneName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

}  // namespace

void setAppIdentity(AppIdentity id) {
    // The name becomes a folder under the user's data: nothing that could climb out of it.
    if (!saneName(id.name)) {
        Log::warning("application name \"" + id.name + "\" cannot name a folder; using \"" + identity().name +
                     "\"");
        id.name = identity().name;
    }
    identity() = std::move(id);
}

const AppIdentity& appIdentity() {
    return identity();
}

}  // namespace bm
