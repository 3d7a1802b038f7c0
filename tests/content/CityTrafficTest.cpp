// The open world's traffic as it runs: cars and pedestrians at the densities the settings ask
// for, the cars driving their lanes, none stuck away from a red light, the people on the
// sidewalks and crossings, all recycled round the hero as he moves.
//
// The rush-hour soak runs 90 s of play here; the ten-minute form on the shipped city at the
// shipped densities is
//   bm_tests --gtest_also_run_disabled_tests --gtest_filter='CityTraffic.DISABLED_RushHourTenMinutes'
#include <gtest/gtest.h>

#include <map>

#include "content/world/CityNavigation.h"
#include "engine/nav/NavMesh.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AICharacterControl.h"
#include "game/vehicles/AIVehicle.h"
#include "kits/traffic/TrafficController.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleController.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::traffic;

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr float kStuckLimit = 60.f;
constexpr float kMoved = 2.f;  // metres that count as getting somewhere

struct CityTraffic : test::OpenWorldFixture {
    TrafficController& controller() { return *TrafficController::instance; }

    struct Watch {
        Vec3 anchor{0.f};
        float stuck = 0.f;  // seconds away from a red light without getting anywhere
    };

    // Plays `seconds` of the open world, the hero walking a lap of the city, and checks the
    // traffic every half second.
    // Every pedestrian out on the streets stands on the navigation mesh, on a sidewalk or a
    // crossing (never on the road), and there are no more of them than the density.
    void checkPedestrians(int density) {
        ASSERT_LE(controller().currentHumans, density);
        ASSERT_GE(controller().currentHumans, 0);
        for (AICharacterControl* walker : findObjectsOfType<AICharacterControl>()) {
            const Vec3 p = walker->transform().position();
            ASSERT_TRUE(walker->agent && walker->agent->isOnNavMesh()) << walker->gameObject().name();
            NavMeshHit hit;
            EXPECT_TRUE(NavMesh::samplePosition(p, hit, 0.6f, content::kPedestrianAreaMask))
                << walker->gameObject().name() << " off the sidewalks at " << p.x << ", " << p.z;
        }
    }

    void rushHour(double seconds, int density, int pedestrians = 12) {
        enter();
        engine->run(30, kStep);
        GameObject& hero = *gm().Hero_Player;
        std::map<AIVehicle*, Watch> watches;
        float worst = 0.f;
        int moving = 0, samples = 0;
        const int checks = static_cast<int>(seconds * 2.0);
        for (int i = 0; i < checks; ++i) {
            engine->run(30, kStep);
            const float t = static_cast<float>(i) / static_cast<float>(checks);
            // The hero is carried round the city, so the ring moves and cars are recycled.
            const float r = 40.f, a = t * 2.f * kPi;
            hero.transform().setPosition(Vec3(std::sin(a) * r, 0.2f, std::cos(a) * r));
            ASSERT_LE(controller().currentVehicles, density);
            ASSERT_GE(controller().currentVehicles, 0);
            checkPedestrians(pedestrians);
            std::map<AIVehicle*, Watch> next;
            for (AIVehicle* v : findObjectsOfType<AIVehicle>()) {
                if (v->vehicleStatus != VehicleStatus::AI) continue;
                Watch w = watches.count(v) ? watches[v] : Watch{v->transform().position(), 0.f};
                const Vec3 p = v->transform().position();
                if (Vector3::distance(p, w.anchor) > kMoved) {
                    w.anchor = p;
                    w.stuck = 0.f;
                    ++moving;
                } else if (!v->trafficStop) {
                    w.stuck += 0.5f;
                }
                ++samples;
                worst = std::max(worst, w.stuck);
                EXPECT_LT(w.stuck, kStuckLimit) << v->gameObject().name() << " at " << p.x << ", " << p.z;
                next[v] = w;
            }
            watches = std::move(next);
        }
        EXPECT_EQ(controller().currentVehicles, density) << "the streets stay full";
        EXPECT_EQ(controller().currentHumans, pedestrians) << "and the sidewalks";
        EXPECT_GT(moving, samples / 4) << "traffic flows";
        RecordProperty("worstStuckSeconds", std::to_string(worst));
    }
};

// The last car the traffic drives (none: nullptr).
AIVehicle* lastTrafficCar() {
    AIVehicle* car = nullptr;
    for (AIVehicle* v : findObjectsOfType<AIVehicle>())
        if (v->vehicleStatus == VehicleStatus::AI) car = v;
    return car;
}

}  // namespace

TEST_F(CityTraffic, RushHourKeepsTheDensityAndNoCarIsStuck) {
    rushHour(90.0, 8);
}

TEST_F(CityTraffic, ACarTheHeroTakesIsHisAndStaysParkedWhenHeLeavesIt) {
    enter();
    seconds(1.0);
    AIVehicle* car = lastTrafficCar();
    ASSERT_NE(car, nullptr);
    auto& controls = *vehicles::ControlManager::instance();
    controls.getInto(*car->getComponent<vehicles::VehicleComponents>());
    seconds(3.0);
    ASSERT_TRUE(controls.entry()->seated());
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::Player);
    car->AIAccel = 0.123f;
    seconds(1.0);
    EXPECT_FLOAT_EQ(car->AIAccel, 0.123f) << "the traffic driver leaves the hero's car alone";
    controls.getOut();
    seconds(3.0);
    ASSERT_EQ(controls.entry()->state(), vehicles::VehicleEntry::State::OnFoot);
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::EmptyOn);
    const Vec3 parked = car->transform().position();
    seconds(5.0);
    EXPECT_LT(Vector3::distance(parked, car->transform().position()), 0.5f) << "it stays where he left it";
    EXPECT_FLOAT_EQ(car->AIAccel, 0.123f);
}

TEST_F(CityTraffic, HeadlightsFollowTheScenesSwitch) {
    enter();
    seconds(0.5);
    vehicles::VehicleController* car = nullptr;
    for (AIVehicle* v : findObjectsOfType<AIVehicle>())
        if (v->vehicleStatus == VehicleStatus::AI) car = v->getComponent<vehicles::VehicleController>();
    ASSERT_NE(car, nullptr);
    ASSERT_FALSE(car->headLights.empty());
    auto& controls = *vehicles::ControlManager::instance();
    for (const bool on : {false, true, false}) {
        controls.headlights = on;
        seconds(0.05);
        for (const auto& lamp : car->headLights) EXPECT_EQ(lamp->activeSelf(), on);
    }
}

TEST_F(CityTraffic, DISABLED_RushHourTenMinutes) {
    Settings::set("city.blocks", "10");
    Settings::set("traffic.cars", "40");
    Settings::set("traffic.pedestrians", "100");
    rushHour(600.0, 40, 100);
}

TEST_F(CityTraffic, ATrafficCarShotToNothingIsAWreckThatLeavesTheStreetsAndIsReplaced) {
    enter();
    seconds(1.0);
    AIVehicle* car = lastTrafficCar();
    ASSERT_NE(car, nullptr);
    auto* health = car->getComponent<DamageManager>();
    ASSERT_NE(health, nullptr) << "traffic cars can be hurt";
    const int full = health->HP;
    health->ApplyDamage(full / 2);
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::AI) << "half its health: still driving";
    Ref<GameObject> wreck = &car->gameObject();
    health->ApplyDamage(full);
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::EmptyOff) << "a wreck, nobody drives it";
    seconds(3.0);
    EXPECT_FALSE(wreck) << "gone from the street";
    EXPECT_EQ(controller().currentVehicles, 8) << "and another car takes its place";
}
