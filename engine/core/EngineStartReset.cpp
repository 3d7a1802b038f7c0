#include "engine/core/EngineStartReset.h"

#include <algorithm>
#include <vector>

namespace bm {
namespace {

// A function-local static: registrations come from other files' static initialisers.
std::vector<StaticReset>& resets() {
    static std::vector<StaticReset> list;
    return list;
}

}  // namespace

bool resetAtEngineStart(StaticReset reset) {
    auto& list = resets();
    if (reset && std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
    return true;
}

void resetProcessStatics() {
    for (StaticReset reset : resets()) reset();
}

}  // namespace bm
