#include "kits/vehicles/ControlManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Str.h"

namespace bm::vehicles {

ControlManager* ControlManager::instance_ = nullptr;

ControlManager::~ControlManager() {
    if (instance_ == this) instance_ = nullptr;
}

ControlMode ControlManager::defaultControlMode() {
#if defined(__ANDROID__)
    constexpr ControlMode device = ControlMode::Touch;
#else
    constexpr ControlMode device = ControlMode::Simple;
#endif
    // 1 simple, 2 touch. A bad value is reported once, though the manager is made again in
    // every gameplay scene.
    return static_cast<ControlMode>(
        Settings::getInteger("vehicles.controlMode", static_cast<int>(device), 1, 2));
}

void ControlManager::awake() {
    instance_ = this;
    // A new scene starts on foot, whatever the template or an earlier scene said.
    driving = false;
}

}  // namespace bm::vehicles
