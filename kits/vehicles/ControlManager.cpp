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
    const double setting = Settings::getNumber("vehicles.controlMode", std::nan(""));
    if (setting == 1 || setting == 2) return static_cast<ControlMode>(static_cast<int>(setting));
    const std::string text =
        std::isnan(setting) ? Settings::getString("vehicles.controlMode", "") : fixed(setting, 2);
    if (text.empty()) return device;  // not set
    // Reported once per value: the manager is made again in every gameplay scene.
    static std::string reported;
    if (text != reported) {
        reported = text;
        Log::warning(str("setting vehicles.controlMode is \"", text,
                         "\", not 1 (simple) or 2 (touch); using ", static_cast<int>(device)));
    }
    return device;
}

void ControlManager::awake() {
    instance_ = this;
    // A new scene starts on foot, whatever the template or an earlier scene said.
    driving = false;
}

}  // namespace bm::vehicles
