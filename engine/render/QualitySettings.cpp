/*
 * Holds the table of quality levels and the index of the chosen one. Callers read the settings
 * through current(), so a change made by setLevel() shows at their next call.
 */
#include "engine/render/QualitySettings.h"

#include <iterator>

#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"

namespace bm {
namespace {

constexpr QualityLevel kLevels[] = {
    {"Very Low", 250.f, 0.5f, false, 0, 0.f},     {"Low", 350.f, 0.6f, false, 1024, 20.f},
    {"Medium", 500.f, 0.75f, true, 1024, 22.f},   {"High", 700.f, 1.f, true, 1024, 25.f},
    {"Very High", 1000.f, 1.f, true, 1024, 28.f}, {"Ultra", 1500.f, 1.f, true, 1024, 30.f},
};
constexpr int kCount = static_cast<int>(std::size(kLevels));
// The highest level until the game's settings choose one: a desktop build should look its
// best before the saved setting is applied.
int currentLevel = kCount - 1;
bool badLevelLogged = false;
// Restores the starting values of both variables that setLevel() changes.
const bool runReset = resetAtEngineStart([] {
    currentLevel = kCount - 1;
    badLevelLogged = false;
});

}  // namespace

int QualitySettings::levelCount() {
    return kCount;
}
int QualitySettings::level() {
    return currentLevel;
}

// Level 9 becomes 5 and level -3 becomes 0. The warning flag covers both directions, so only the
// first bad level is reported.
void QualitySettings::setLevel(int level) {
    if (level < 0 || level >= kCount) {
        if (!badLevelLogged)
            Log::warning("quality level " + std::to_string(level) + " does not exist; using the nearest");
        badLevelLogged = true;
        level = level < 0 ? 0 : kCount - 1;
    }
    currentLevel = level;
}

const QualityLevel& QualitySettings::current() {
    // Needs no range check, because setLevel() clamps before it stores.
    return kLevels[currentLevel];
}
// Clamps silently and leaves the chosen level alone.
const QualityLevel& QualitySettings::at(int level) {
    return kLevels[level < 0 ? 0 : (level >= kCount ? kCount - 1 : level)];
}

}  // namespace bm
