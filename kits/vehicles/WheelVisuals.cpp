/*
 * Copies each wheel ray's position and rotation onto the drawn wheel assigned to it, skipping
 * entries with no wheel or a bad index.
 */
#include "kits/vehicles/WheelVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastVehicle.h"

namespace bm::vehicles {

void WheelVisuals::lateUpdate() {
    const auto* vehicle = getComponent<RaycastVehicle>();
    if (!vehicle) return;
    const Quat chassis = transform().rotation();
    for (const Entry& e : wheels) {
        Transform* t = e.wheel.get();
        if (!t || e.index < 0 || e.index >= static_cast<int>(vehicle->wheels.size())) continue;
        const WheelState& s = vehicle->wheels[static_cast<size_t>(e.index)].state;
        if (s.position == Vec3(0.f)) continue;  // not stepped yet
        // The offset turns with the chassis: (0.5, 0, 0) on a chassis yawed 180 degrees lands at
        // -0.5 in x.
        t->setPositionAndRotation(s.position + chassis * e.offset, s.rotation);
    }
}

}  // namespace bm::vehicles
