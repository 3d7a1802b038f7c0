// Every vehicle model, held at full throttle on flat ground, reaches its top speed, and stops
// within its braking distance from there; the helicopter climbs, flies and sets down gently.
// Figures are per model so a tuning change that slows or lengthens one shows here.
#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/VehicleModels.h"
#include "engine/core/SceneManager.h"
#include "kits/vehicles/CarController.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::vehicles;
using content::VehicleModel;

namespace {

// Puts one vehicle on a flat slab, drives it frame by frame through its AI or through player
// input, and compares measured speeds and distances with limits. The road test takes its models in
// turn: it clears the scenes, builds, accelerates, then brakes from the speed just reached, so
// each stage rests on the one before. The helicopter test is one continuous flight in which each
// manoeuvre starts from the state the last one left. The arithmetic counts a frame as 0.02 s, so
// 50 make a second.
struct VehicleTuning : test::PhysicsFixture {
    GameObject& build(VehicleModel model) {
        box("Ground", Vec3(0, -0.5f, 0), Vec3(8000, 1, 8000));
        GameObject& v =
            content::buildVehicle(SceneManager::active(), model, "Under test", {Vec3(0.f, 0.05f, -3500.f)});
        frames(100);  // settles on its springs
        return v;
    }
    static VehicleAI& driver(GameObject& v) { return *v.getComponent<VehicleAI>(); }
    static float speed(GameObject& v) {
        // The factor 3.6 turns m/s into km/h, so 20 m/s reads as 72. The magnitude also counts
        // vertical and sideways motion.
        return Vector3::magnitude(v.getComponent<Rigidbody>()->velocity()) * 3.6f;
    }
};

}  // namespace

TEST_F(VehicleTuning, FullThrottleReachesTopSpeedAndBrakesWithinItsDistance) {
    struct Case {
        VehicleModel model;
        const char* name;
        float topKmh;
        float maxSeconds;     // to 95% of the top speed
        float brakingMetres;  // from the top speed to a standstill
    };
    const Case cases[] = {
        {VehicleModel::Hatchback, "hatchback", 150.f, 10.f, 75.f},
        {VehicleModel::Sedan, "sedan", 170.f, 16.f, 95.f},
        {VehicleModel::PoliceCar, "police car", 200.f, 22.f, 128.f},
        {VehicleModel::Taxi, "taxi", 160.f, 14.f, 85.f},
        {VehicleModel::SportsCar, "sports car", 240.f, 32.f, 180.f},
        {VehicleModel::Motorbike, "motorbike", 170.f, 8.f, 110.f},
        {VehicleModel::Tank, "tank", 60.f, 5.f, 20.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous model and its ground must go before the next build. References into the old
        // scene, such as v and ai, therefore live for one pass only.
        engine.scenes().unloadAll();
        GameObject& v = build(c.model);
        VehicleAI& ai = driver(v);
        ai.vehicleStatus = VehicleStatus::AI;
        ai.AIAccel = 1.f;
        float best = 0.f, reached = -1.f;
        // Until the top speed has held for two seconds, or 50 s.
        for (int f = 0; f < 50 * 50 && (reached < 0.f || f * 0.02f < reached + 2.f); ++f) {
            frames(1);
            best = std::max(best, speed(v));
            // Only the first crossing is kept; for the hatchback it is 95% of 150, or 142.5 km/h.
            // The two seconds that follow give best time to expose an overshoot beyond 103%, here
            // 154.5 km/h.
            if (reached < 0.f && best >= 0.95f * c.topKmh) reached = static_cast<float>(f) * 0.02f;
        }
        EXPECT_GE(reached, 0.f) << "best " << best << " km/h";
        EXPECT_LE(reached, c.maxSeconds);
        EXPECT_LE(best, c.topKmh * 1.03f);
        EXPECT_LT(std::fabs(v.transform().up().y - 1.f), 0.05f) << "stays upright";

        const Vec3 from = v.transform().position();
        ai.AIAccel = 0.f;
        ai.AIBrake = true;
        int f = 0;
        // Below 0.5 km/h counts as stopped, and the 30 s cap ends the loop if the vehicle keeps
        // rolling.
        for (; f < 50 * 30 && speed(v) > 0.5f; ++f) frames(1);
        const float metres = Vector3::distance(from, v.transform().position());
        EXPECT_LE(metres, c.brakingMetres) << "stopped after " << f * 0.02f << " s";
        // The distance has a lower bound too: the hatchback must need more than 37.5 m and at most
        // 75 m.
        EXPECT_GT(metres, c.brakingMetres * 0.5f) << "brakes like a car, not a wall";
    }
}

TEST_F(VehicleTuning, HelicopterClimbsFliesAndSetsDownGently) {
    GameObject& v = build(VehicleModel::Helicopter);
    auto& heli = *v.getComponent<HelicopterController>();
    auto& body = *v.getComponent<Rigidbody>();
    heli.playerDriving = true;
    RawInput& input = engine.input();
    input.namedButtonEvent("Ascend", true);
    frames(200);  // the rotor spins up, then it climbs
    input.namedButtonEvent("Ascend", false);
    EXPECT_GT(heli.heightAboveGround(), 10.f);
    frames(100);
    EXPECT_LT(std::fabs(body.velocity().y), 1.f) << "holds its height";

    input.namedAxis("Vertical", 1.f);
    frames(300);
    EXPECT_GT(heli.forwardSpeed() * 3.6f, 80.f);
    EXPECT_LT(std::fabs(v.transform().forward().y), 0.5f) << "nose down, not tumbling";
    input.namedAxis("Vertical", 0.f);
    input.namedAxis("Horizontal", 1.f);
    const float yaw = v.transform().eulerAngles().y;
    frames(100);
    // deltaAngle takes the short way round, so a turn from 350 to 40 degrees counts as 50 rather
    // than -310.
    EXPECT_GT(Mathf::deltaAngle(yaw, v.transform().eulerAngles().y), 45.f) << "turns right";
    input.namedAxis("Horizontal", 0.f);

    input.namedButtonEvent("Descend", true);
    float touchdown = 0.f;
    for (int f = 0; f < 50 * 30 && !heli.grounded(); ++f) {
        // Sampled before the frame runs, so the value left at the end is the sink rate just before
        // contact, not the speed after the ground has stopped the fall.
        touchdown = -body.velocity().y;
        frames(1);
    }
    input.namedButtonEvent("Descend", false);
    EXPECT_TRUE(heli.grounded());
    EXPECT_LE(touchdown, heli.landingSinkRate + 0.5f);
    frames(50);
    EXPECT_GT(v.transform().up().y, 0.97f) << "lands level";
}
