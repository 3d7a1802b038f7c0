// A crash shakes the view only in the car the hero drives, and only when it is hard.
#include <gtest/gtest.h>

#include "content/vehicles/CrashShake.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/shake/ShakeSystem.h"
#include "kits/vehicles/VehicleAI.h"

using namespace bm;
using content::CrashShake;
using vehicles::VehicleStatus;

// Calls the collision handler directly with a made-up hit, so no physics is needed. The scene
// builder fills car when loadScene runs, which is why the components are fetched only after it.
TEST(CrashShake, OnlyAHardHitOfTheCarTheHeroDrivesShakesTheViewOncePerCrash) {
    Engine engine;
    installEngineSystems(engine);
    GameObject* car = nullptr;
    engine.scenes().addToBuild("Crash", [&](Scene& s) {
        s.createGameObject("Camera").addComponent<Camera>();
        car = &s.createGameObject("Car");
        car->addComponent<vehicles::VehicleAI>();
        car->addComponent<CrashShake>();
    });
    engine.scenes().loadScene(0);
    auto* shakes = shake::ShakeSystem::current();
    auto& crash = *car->getComponent<CrashShake>();
    auto& driver = *car->getComponent<vehicles::VehicleAI>();
    // Each row that expects no shake differs from the last row in one thing: who drives, or a
    // speed of 3 instead of 20.
    struct Case {
        const char* what;
        VehicleStatus who;
        float speed;
        int shakes;
    };
    for (const Case& c : {Case{"traffic crashing", VehicleStatus::AI, 20.f, 0},
                          Case{"the hero nudging a kerb", VehicleStatus::Player, 3.f, 0},
                          Case{"the hero crashing", VehicleStatus::Player, 20.f, 1}}) {
        driver.vehicleStatus = c.who;
        Collision hit;
        hit.relativeVelocity = Vec3(0.f, 0.f, c.speed);
        crash.onCollisionEnter(hit);
        crash.onCollisionEnter(hit);  // the same crash's second contact
        // The count is of shakes still active in the one shared system, so two contacts must give
        // 1, not 2.
        EXPECT_EQ(shakes->activeShakes(), c.shakes) << c.what;
        // 100 steps of 0.02 s put two seconds between one case's hits and the next.
        engine.run(100, 0.02);
    }
}
