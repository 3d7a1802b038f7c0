/*
 * Prepares the rush-hour scene and a plain Bullet counterpart to measure it against. RushHourCity
 * plays the open world until traffic has built up and collects the AI-driven cars. BareRushHour
 * copies that physics world, then gives each copied chassis a Bullet vehicle with the wheel
 * settings of the original, driven by constant inputs in place of game logic. The city must
 * already be settled when it is copied.
 */
#include "bench/RushHourCity.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/WorldImpl.h"
#include "kits/vehicles/VehicleAI.h"

namespace bm {

namespace {
// Ten seconds of play at 60 frames a second.
constexpr int kSettleFrames = 600;
}

RushHourCity::RushHourCity() {
    world.play(kSettleFrames);
    for (vehicles::VehicleAI* ai : findObjectsOfType<vehicles::VehicleAI>())
        if (ai->vehicleStatus == vehicles::VehicleStatus::AI) cars.push_back(&ai->gameObject());
}

BareRushHour::BareRushHour(RushHourCity& city)
    : bare_(city.world.engine->system<PhysicsSystem>()->world()), raycaster_(&bare_.world()) {
    btRaycastVehicle::btVehicleTuning tuning;
    for (GameObject* car : city.cars) {
        const detail::BodyProxy* proxy = detail::WorldImpl::proxyOf(*car->getComponent<Rigidbody>());
        btRigidBody* chassis = proxy ? bare_.copyOf(proxy->body.get()) : nullptr;
        // A car with no physics body, or whose body was not copied, gets no vehicle.
        if (!chassis) continue;
        // Bullet would otherwise put a resting chassis to sleep, and its steps would cost less.
        chassis->setActivationState(DISABLE_DEACTIVATION);
        auto v = std::make_unique<btRaycastVehicle>(tuning, chassis, &raycaster_);
        v->setCoordinateSystem(0, 1, 2);
        for (const Wheel& w : car->getComponent<RaycastVehicle>()->wheels) {
            const WheelSettings& s = w.settings;
            // Bullet places a body's origin at its centre of mass, so the connection point is
            // shifted to match.
            btWheelInfo& info =
                v->addWheel(detail::toBt(s.connectionPoint - proxy->com), btVector3(0, -1, 0),
                            btVector3(-1, 0, 0), s.suspensionRestLength, s.radius, tuning, false);
            info.m_suspensionStiffness = s.suspensionStiffness * proxy->rb->mass();
            info.m_wheelsDampingCompression = s.dampingCompression * proxy->rb->mass();
            info.m_wheelsDampingRelaxation = s.dampingRelaxation * proxy->rb->mass();
            info.m_frictionSlip = s.friction;
            info.m_rollInfluence = s.rollInfluence;
            info.m_maxSuspensionForce = s.maxSuspensionForce;
        }
        for (int i = 0; i < v->getNumWheels(); ++i) {
            const bool front = v->getWheelInfo(i).m_chassisConnectionPointCS.z() > 0;
            v->applyEngineForce(front ? 0.f : 1500.f, i);
            v->setSteeringValue(front ? 0.1f : 0.f, i);
        }
        bare_.world().addAction(v.get());
        vehicles_.push_back(std::move(v));
    }
    for (int i = 0; i < 100; ++i) step();
}

BareRushHour::~BareRushHour() {
    // Bullet's world keeps raw pointers to its actions, so they are removed before the vehicles
    // are freed.
    for (auto& v : vehicles_) bare_.world().removeAction(v.get());
}

}  // namespace bm
