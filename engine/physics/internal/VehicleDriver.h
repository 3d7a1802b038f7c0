#pragma once
// Runs a RaycastVehicle on Bullet's raycast vehicle with a wheel raycaster of our own: it
// skips the vehicle's own chassis and triggers (Bullet's stock one stalls cars on trigger
// volumes) and remembers what each wheel stands on. Internal to engine/physics.
#include <vector>

#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/WorldQueries.h"

namespace bm::detail {

class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(WorldImpl& world, const BodyProxy& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    // Bullet casts the wheels' rays in wheel order once per step; hits are kept in that order.
    // The rays all lie in the box given (the wheels' reach): what may stand in it is gathered
    // once, and each wheel tests those few.
    void beginStep(const btVector3& reachMin, const btVector3& reachMax);
    ColliderProxy* groundOf(size_t wheel) const { return wheel < hits_.size() ? hits_[wheel] : nullptr; }

private:
    QueryFilter filter() const;

    WorldImpl& world_;
    const BodyProxy& chassis_;
    std::vector<ColliderProxy*> hits_;
    RayCandidates candidates_;
};

struct VehicleDriver {
    static void build(WorldImpl& world, VehicleProxy& v);
    static void destroy(VehicleProxy& v);
    // Wheel settings and controls of the component into Bullet.
    static void beforeStep(VehicleProxy& v, float dt);
    // Wheel contacts and poses back into the component.
    static void afterStep(VehicleProxy& v, float dt);
    // The engine's steer angle (degrees, positive turns right) as Bullet's steering value.
    static float bulletSteering(float degrees);
};

}  // namespace bm::detail
