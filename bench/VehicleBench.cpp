// 40 cars driving in the open world: the cost of one physics step with the game's vehicles (our
// wheel raycaster, the city's triggers, the parked vehicles) against a plain Bullet world with
// copies of the same solid bodies, the 40 cars on Bullet's stock raycast vehicle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BareBulletWorld.h"
#include "bench/OpenWorldFixture.h"
#include "content/city/CityLayout.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/WorldImpl.h"
#include "kits/vehicles/VehicleAI.h"

namespace bm {
namespace {

constexpr int kCars = 40;

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

// The open world in play with 40 cars driving wide circles in its streets, one per road.
struct DrivingCity {
    OpenWorldFixture world;
    std::vector<GameObject*> cars;

    DrivingCity() {
        world.play();
        const content::CityLayout city = content::generateCity(content::openWorldCityConfig());
        const content::VehicleModel models[] = {
            content::VehicleModel::Sedan, content::VehicleModel::Hatchback, content::VehicleModel::Taxi,
            content::VehicleModel::PoliceCar, content::VehicleModel::SportsCar};
        for (int i = 0; i < kCars && i < static_cast<int>(city.roads.size()); ++i) {
            const content::RoadSegment& road = city.roads[static_cast<size_t>(i * 5) % city.roads.size()];
            const Vec3 dir = Vector3::normalized(road.to - road.from);
            Vec3 at = (road.from + road.to) * 0.5f + Vec3(dir.z, 0.f, -dir.x) * 4.f;
            at.y = 0.05f;
            GameObject& car = content::buildVehicle(SceneManager::active(), models[i % 5], "Traffic",
                                                    {at, std::atan2(dir.x, dir.z) * kRad2Deg});
            auto* ai = car.getComponent<vehicles::VehicleAI>();
            ai->vehicleStatus = vehicles::VehicleStatus::AI;
            ai->AIAccel = 0.5f;
            ai->AISteer = 0.15f;
            cars.push_back(&car);
        }
        world.engine->run(300, 1.0 / 50);  // settled and under way
    }
};

void BM_OpenWorld40CarsPhysicsStep(benchmark::State& state) {
    DrivingCity city;
    PhysicsSystem& physics = *city.world.engine->system<PhysicsSystem>();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        physics.fixedStep(0.02);
        micros.push_back(since(start));
    }
    report(state, micros);
    state.counters["colliders"] = static_cast<double>(physics.world().colliderCount());
}
BENCHMARK(BM_OpenWorld40CarsPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_OpenWorld40CarsBareBulletStep(benchmark::State& state) {
    DrivingCity city;
    PhysicsWorld& source = city.world.engine->system<PhysicsSystem>()->world();
    BareBulletWorld bare(source);
    btDefaultVehicleRaycaster raycaster(&bare.world());
    btRaycastVehicle::btVehicleTuning tuning;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    for (GameObject* car : city.cars) {
        const detail::BodyProxy* proxy = detail::WorldImpl::proxyOf(*car->getComponent<Rigidbody>());
        btRigidBody* chassis = proxy ? bare.copyOf(proxy->body.get()) : nullptr;
        if (!chassis) continue;
        chassis->setActivationState(DISABLE_DEACTIVATION);
        auto v = std::make_unique<btRaycastVehicle>(tuning, chassis, &raycaster);
        v->setCoordinateSystem(0, 1, 2);
        for (const Wheel& w : car->getComponent<RaycastVehicle>()->wheels) {
            const WheelSettings& s = w.settings;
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
        bare.world().addAction(v.get());
        vehicles.push_back(std::move(v));
    }
    for (int i = 0; i < 100; ++i) bare.step(0.02f);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bare.step(0.02f);
        micros.push_back(since(start));
    }
    report(state, micros);
    state.counters["objects"] = bare.objectCount();
    state.counters["vehicles"] = static_cast<double>(vehicles.size());
    for (auto& v : vehicles) bare.world().removeAction(v.get());
}
BENCHMARK(BM_OpenWorld40CarsBareBulletStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace bm
