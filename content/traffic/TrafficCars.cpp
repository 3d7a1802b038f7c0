#include "content/traffic/TrafficCars.h"

#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleShells.h"
#include "content/world/Explosion.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Str.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/chase/RamDamage.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AIVehicle.h"
#include "game/world/DestroyGameObject.h"

namespace content {

using namespace bm;
using namespace bm::traffic;

namespace {

// Cruise throttle before the driver's division by 50: 0.4 of full throttle, which the town
// speed caps, and enough to pull away briskly from a light.
constexpr float kCruiseThrottle = 20.f;
// The ring is worked out again once the player has moved this far (metres).
constexpr float kRingRefresh = 4.f;
constexpr float kNodeReach = 6.f;
// A traffic car's health: a burst of the gun or one rocket wrecks it, and so does ramming it
// at 20 m/s with the hero's car.
constexpr int kTrafficCarHealth = 100;
const Vec4 kCharred{0.09f, 0.08f, 0.08f, 1.f};

struct Look {
    VehicleModel model;
    Vec4 paint;
};
const Look kLooks[] = {
    {VehicleModel::Sedan, {0.75f, 0.76f, 0.78f, 1.f}},
    {VehicleModel::Hatchback, {0.12f, 0.3f, 0.62f, 1.f}},
    {VehicleModel::Taxi, {0.95f, 0.78f, 0.1f, 1.f}},
    {VehicleModel::Sedan, {0.1f, 0.1f, 0.11f, 1.f}},
    {VehicleModel::Hatchback, {0.7f, 0.12f, 0.1f, 1.f}},
    {VehicleModel::Sedan, {0.2f, 0.42f, 0.3f, 1.f}},
    {VehicleModel::Taxi, {0.95f, 0.78f, 0.1f, 1.f}},
    {VehicleModel::SportsCar, {0.9f, 0.9f, 0.92f, 1.f}},
    {VehicleModel::Hatchback, {0.85f, 0.84f, 0.78f, 1.f}},
    {VehicleModel::Sedan, {0.35f, 0.2f, 0.45f, 1.f}},
};

// A traffic car as a template: a real vehicle with the driver set up, parked out of the world
// until a copy is sent out.
GameObject& carTemplate(Scene& scene, const Look& look, int n, GameObject& explosion) {
    VehiclePlacement at;
    at.paint = look.paint;
    at.asTemplate = true;
    GameObject& root = buildVehicle(scene, look.model, str("TrafficCar_", n), at);
    const vehicleparts::Dims d = vehicleparts::dimsOf(look.model);
    auto& driver = *root.getComponent<AIVehicle>();
    driver.vehicleStatus = VehicleStatus::EmptyOff;
    driver.forwardSpeed = kCruiseThrottle;
    // Near enough to a node to take the next: close, so a car turning at a junction takes the
    // corner in its lane instead of cutting across the kerb (lanes lie at most 4.5 m off the
    // node line).
    driver.nextNodeDistance = kNodeReach;
    driver.layerMask = trafficFeelerLayers();
    driver.raycastPoint =
        &parts::object(scene, "RaycastPoint", {Vec3(0.f, 0.6f, d.length * 0.5f + 0.15f)}, &root.transform())
             .transform();
    driver.rearReach = d.length + 0.3f;
    auto& horn = root.addComponent<AudioSource>();
    horn.clip = SoundSynth::horn();
    horn.playOnAwake = false;
    driver.horn = &horn;
    // It can be shot, blown up and rammed into a wreck, like the police cars.
    auto& health = root.addComponent<DamageManager>();
    health.HP = kTrafficCarHealth;
    health.deadcfx = {parts::lit(kCharred)};
    health.Effect = &explosion;
    root.addComponent<RamDamage>();
    auto& cleanUp = root.addComponent<DestroyGameObject>();
    cleanUp.vehicle = true;
    cleanUp.myRoot = &root;
    root.setActive(false);  // copies are born asleep, and woken where the controller puts them
    return root;
}

}  // namespace

LayerMask trafficFeelerLayers() {
    return ~((1 << layers::Ground) | (1 << layers::Pickup) | (1 << layers::Ragdoll) |
             Physics::kIgnoreRaycastLayer);
}

TrafficCars::TrafficCars(std::vector<LaneSlot> lanes) : lanes_(std::move(lanes)) {
    count = TrafficCount::Vehicles;
    minDistance = 55.f;
    maxDistance = 140.f;
    clearance = 3.f;
    clearanceHeight = 1.f;
    blockers = ~((1 << layers::Ground) | (1 << layers::Crawlable));
}

void TrafficCars::buildTemplates(Scene& scene) {
    GameObject& explosion = vehicleExplosionTemplate(scene);
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        SlicedBuild::yield();
        templates_.emplace_back(&carTemplate(scene, kLooks[i], static_cast<int>(i), explosion));
    }
}

bool TrafficCars::pickPlace(Vec3 around, float nearest, float farthest, Rng& rng, SpawnPlace& place) {
    if (ringValid_ && Vector3::distance(around, ringCentre_) < kRingRefresh && nearest == ringMin_ &&
        farthest == ringMax_) {
        // The same ring as the last pick.
    } else {
        ring_.clear();
        for (size_t i = 0; i < lanes_.size(); ++i) {
            Vec3 to = lanes_[i].position - around;
            to.y = 0.f;
            const float d = Vector3::magnitude(to);
            if (d >= nearest && d <= farthest) ring_.push_back(static_cast<int>(i));
        }
        ringCentre_ = around;
        ringMin_ = nearest;
        ringMax_ = farthest;
        ringValid_ = true;
    }
    if (ring_.empty()) return false;
    const int i = ring_[static_cast<size_t>(rng.range(0, static_cast<int>(ring_.size())))];
    const LaneSlot& lane = lanes_[static_cast<size_t>(i)];
    place.position = lane.position;
    place.rotation = Quaternion::euler(0.f, lane.yaw, 0.f);
    place.index = i;
    return true;
}

GameObject& TrafficCars::create() {
    if (templates_.empty()) buildTemplates(SceneManager::active());
    const GameObject* original = templates_[static_cast<size_t>(made_++) % templates_.size()].get();
    GameObject& car = instantiate(*original);
    car.setName(str("TrafficCar_", made_));
    return car;
}

void TrafficCars::prepare(GameObject& root, const SpawnPlace& place) {
    root.transform().setPositionAndRotation(place.position, place.rotation);
    if (auto* body = root.getComponent<Rigidbody>()) {
        body->setVelocity(Vec3(0.f));
        body->setAngularVelocity(Vec3(0.f));
    }
    auto* driver = root.getComponent<AIVehicle>();
    if (!driver || place.index < 0 || place.index >= static_cast<int>(lanes_.size())) return;
    const LaneSlot& lane = lanes_[static_cast<size_t>(place.index)];
    driver->vehicleStatus = VehicleStatus::AI;
    driver->currentNode = lane.currentNode;
    driver->nextNode = lane.nextNode;
    driver->lastNode = nullptr;
    driver->wayMove = lane.wayMove;
    driver->myStatue = std::string(lane.wayMove == WayMove::Left ? kNextPoint : kPreviousPoint);
    driver->oneWay = lane.oneWay;
    driver->maxWidthDistance = 0.f;  // the first node draws a lane
    driver->widthDistance = lane.oneWay ? 0.f : kLaneSpread * 0.85f;
    driver->beginDriving();
}

bool TrafficCars::reusable(const GameObject& root) const {
    const auto* driver = root.getComponent<AIVehicle>();
    // A wreck, or a car a kick threw: not sent out again.
    return driver && driver->vehicleStatus != VehicleStatus::EmptyOff;
}

}  // namespace content
