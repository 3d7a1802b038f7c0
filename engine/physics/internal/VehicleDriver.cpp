#include "engine/physics/internal/VehicleDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/physics/internal/WorldQueries.h"

namespace bm::detail {
namespace {

// Bullet's wheel frame: hanging down, the axle pointing left so that its forward is +z.
const btVector3 kWheelDown(0, -1, 0);
const btVector3 kWheelAxle(-1, 0, 0);

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

void copySettings(const WheelSettings& s, const BodyProxy& chassis, btWheelInfo& w) {
    w.m_chassisConnectionPointCS = toBt(s.connectionPoint - chassis.com);
    w.m_wheelsRadius = std::max(finiteOr(s.radius, 0.35f), 0.01f);
    w.m_suspensionRestLength1 = std::max(finiteOr(s.suspensionRestLength, 0.3f), 0.f);
    w.m_maxSuspensionTravelCm = std::max(finiteOr(s.maxSuspensionTravel, 0.25f), 0.f) * 100.f;
    w.m_suspensionStiffness = std::max(finiteOr(s.suspensionStiffness, 20.f), 0.f);
    w.m_wheelsDampingCompression = std::max(finiteOr(s.dampingCompression, 4.4f), 0.f);
    w.m_wheelsDampingRelaxation = std::max(finiteOr(s.dampingRelaxation, 2.3f), 0.f);
    w.m_maxSuspensionForce = std::max(finiteOr(s.maxSuspensionForce, 60000.f), 0.f);
    w.m_frictionSlip = std::max(finiteOr(s.friction, 10.5f), 0.f);
    w.m_rollInfluence = finiteOr(s.rollInfluence, 0.1f);
}

// A code-driven chassis (a parked car: the solver never moves it) that stands exactly where its
// wheels were last cast from, with the same wheels and steering and every collider they may have
// found still in the world: the casts would find what they found then, and its springs push
// nothing.
bool standsAsCast(const VehicleProxy& v, const std::vector<float>& steering) {
    const btRigidBody& body = *v.body->body;
    if (!v.cast || !body.isKinematicObject() || !(body.getWorldTransform() == v.castFrom)) return false;
    if (v.castGeometry != v.world->colliderRemovals() || steering != v.castSteering) return false;
    const auto& wheels = v.vehicle->wheels;
    if (wheels.size() != v.castWheels.size()) return false;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (!(wheels[i].settings == v.castWheels[i])) return false;
    return true;
}

// The box every wheel's ray lies in this step, as Bullet will cast them: from the wheel's
// mount down its suspension and radius, on the chassis as it stands.
void wheelReach(const btRaycastVehicle& bt, btVector3& min, btVector3& max) {
    const btTransform& chassis = bt.getChassisWorldTransform();
    min = max = chassis.getOrigin();
    for (int i = 0; i < bt.getNumWheels(); ++i) {
        const btWheelInfo& w = bt.getWheelInfo(i);
        const btVector3 mount = chassis * w.m_chassisConnectionPointCS;
        const btVector3 end = mount + chassis.getBasis() * w.m_wheelDirectionCS *
                                          (w.getSuspensionRestLength() + w.m_wheelsRadius);
        for (const btVector3& p : {mount, end}) {
            min.setMin(p);
            max.setMax(p);
        }
    }
    // A margin for rounding: a ray that still pokes out walks the whole world (raycastAmong).
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    min -= margin;
    max += margin;
}

}  // namespace

QueryFilter VehicleRaycaster::filter() const {
    return QueryFilter{~0, false, nullptr, &chassis_, chassis_.rb->gameObject().layer()};
}

void VehicleRaycaster::beginStep(const btVector3& reachMin, const btVector3& reachMax) {
    hits_.clear();
    WorldQueries::gather(world_, reachMin, reachMax, filter(), candidates_);
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    RaycastHit hit;
    const Vec3 a = toVec(from), b = toVec(to);
    if (!WorldQueries::raycastAmong(world_, candidates_, a, b, filter(), &hit)) {
        hits_.push_back(nullptr);
        return nullptr;
    }
    hits_.push_back(WorldImpl::proxyOf(*hit.collider));
    result.m_hitPointInWorld = toBt(hit.point);
    result.m_hitNormalInWorld = toBt(hit.normal);
    const float length = glm::length(b - a);
    result.m_distFraction = length > 0.f ? hit.distance / length : 0.f;
    return hit.collider;  // Bullet only tests it for null
}

// Bullet turns a wheel about its up axis by the steering value; with the axle along -x that
// swings +z towards +x, which is right in our frame, so the sign carries over unchanged.
float VehicleDriver::bulletSteering(float degrees) {
    return degrees * kDeg2Rad;
}

void VehicleDriver::build(WorldImpl& world, VehicleProxy& v) {
    v.raycaster = std::make_unique<VehicleRaycaster>(world, *v.body);
    v.bt = std::make_unique<btRaycastVehicle>(v.tuning, v.body->body.get(), v.raycaster.get());
    v.bt->setCoordinateSystem(0, 1, 2);
    for (const Wheel& wheel : v.vehicle->wheels) {
        btWheelInfo& w =
            v.bt->addWheel(toBt(wheel.settings.connectionPoint - v.body->com), kWheelDown, kWheelAxle,
                           wheel.settings.suspensionRestLength, wheel.settings.radius, v.tuning, false);
        copySettings(wheel.settings, *v.body, w);
    }
}

void VehicleDriver::destroy(VehicleProxy& v) {
    v.cast = v.restingThisStep = false;
    v.bt.reset();
    v.raycaster.reset();
}

void VehicleDriver::beforeStep(VehicleProxy& v, float dt) {
    if (!v.bt) return;
    auto& wheels = v.vehicle->wheels;
    if (static_cast<int>(wheels.size()) != v.bt->getNumWheels()) {
        WorldImpl& world = *v.world;
        destroy(v);
        build(world, v);
    }
    std::vector<float> steering(wheels.size());
    for (size_t i = 0; i < wheels.size(); ++i)
        steering[i] = bulletSteering(finiteOr(wheels[i].steerAngle, 0.f));
    // A parked car's wheels stand where they stood: no casts, no suspension, the same poses.
    v.restingThisStep = standsAsCast(v, steering);
    if (v.restingThisStep) return;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const int index = static_cast<int>(i);
        const Wheel& wheel = wheels[i];
        btWheelInfo& w = v.bt->getWheelInfo(index);
        copySettings(wheel.settings, *v.body, w);
        v.bt->setSteeringValue(steering[i], index);
        const float brake = std::max(finiteOr(wheel.brakeTorque, 0.f), 0.f);
        if (brake > 0.f) {
            // Bullet ignores the brake while a wheel drives; a braking wheel gets no drive. Its
            // brake is the most rolling impulse the wheel may take in one step.
            v.bt->applyEngineForce(0.f, index);
            v.bt->setBrake(brake / w.m_wheelsRadius * dt, index);
        } else {
            v.bt->applyEngineForce(finiteOr(wheel.motorTorque, 0.f) / w.m_wheelsRadius, index);
            v.bt->setBrake(0.f, index);
        }
    }
    btVector3 reachMin, reachMax;
    wheelReach(*v.bt, reachMin, reachMax);
    v.raycaster->beginStep(reachMin, reachMax);
    // Run before the world steps rather than as Bullet's after-step action: the spring
    // impulses then meet this step's gravity, and a parked car reads zero velocity.
    v.bt->updateVehicle(dt);
    v.cast = true;
    v.castFrom = v.body->body->getWorldTransform();
    v.castSteering = std::move(steering);
    v.castWheels.clear();
    for (const Wheel& wheel : wheels) v.castWheels.push_back(wheel.settings);
    v.castGeometry = v.world->colliderRemovals();
}

void VehicleDriver::afterStep(VehicleProxy& v, float dt) {
    if (!v.bt || v.restingThisStep) return;  // its wheels' state stands as the last step left it
    const btRigidBody& body = *v.body->body;
    const Quat chassis = v.body->objectPose().rotation;
    const btTransform& chassisFrame = v.bt->getChassisWorldTransform();
    auto& wheels = v.vehicle->wheels;
    for (size_t i = 0; i < wheels.size() && static_cast<int>(i) < v.bt->getNumWheels(); ++i) {
        const int index = static_cast<int>(i);
        const btWheelInfo& w = v.bt->getWheelInfo(index);
        Wheel& wheel = wheels[i];
        WheelState& s = wheel.state;
        s.grounded = w.m_raycastInfo.m_isInContact;
        s.contactPoint = toVec(w.m_raycastInfo.m_contactPointWS);
        s.contactNormal = s.grounded ? toVec(w.m_raycastInfo.m_contactNormalWS) : Vec3(0.f);
        const ColliderProxy* ground = s.grounded ? v.raycaster->groundOf(i) : nullptr;
        s.groundCollider = ground ? ground->collider : nullptr;
        s.suspensionLength = w.m_raycastInfo.m_suspensionLength;
        s.suspensionForce = s.grounded ? w.m_wheelsSuspensionForce : 0.f;
        s.grip = w.m_skidInfo;
        // The wheel's centre on the moved chassis, down its suspension as it stands. (Bullet's
        // own updateWheelTransform would also build the wheel's steered and spun frame, with
        // sines and cosines, which the component makes itself below.)
        s.position =
            toVec(chassisFrame(w.m_chassisConnectionPointCS) +
                  chassisFrame.getBasis() * w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength);
        const Quat steer = Quaternion::angleAxis(finiteOr(wheel.steerAngle, 0.f), Vector3::up);
        const Vec3 rolling = chassis * steer * Vector3::forward;
        const btVector3 at = toBt(s.position) - body.getCenterOfMassPosition();
        // Our own spin, in our frame: rolling forward turns the wheel's top forward.
        float spinRate = s.rpm * 2.f * kPi / 60.f;
        if (s.grounded)
            spinRate = glm::dot(toVec(body.getVelocityInLocalPoint(at)), rolling) / w.m_wheelsRadius;
        else
            spinRate *= 0.99f;
        s.rpm = spinRate * 60.f / (2.f * kPi);
        s.spinDegrees = Mathf::repeat(s.spinDegrees + spinRate * dt * kRad2Deg, 360.f);
        s.rotation = chassis * steer * Quaternion::angleAxis(s.spinDegrees, Vector3::right);
    }
}

}  // namespace bm::detail
