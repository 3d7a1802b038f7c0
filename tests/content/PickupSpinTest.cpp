// A pickup's spin: it turns about the world's up at its rate, bobs about its place, keeps the
// tilt it was built with, and stays where someone else moves it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/world/PickupSpin.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace bm;
using content::PickupSpin;

TEST(PickupSpin, TurnsAboutUpBobsAboutItsPlaceKeepsItsTiltAndFollowsAMove) {
    Engine engine;
    installEngineSystems(engine);
    GameObject* coin = nullptr;
    engine.scenes().addToBuild("Spin", [&](Scene& s) {
        coin = &s.createGameObject("Coin");
        coin->transform().setPosition({3.f, 1.f, 2.f});
        coin->transform().setEulerAngles({90.f, 0.f, 0.f});  // on its edge
        auto& spin = coin->addComponent<PickupSpin>();
        spin.degreesPerSecond = 90.f;
        spin.bobHeight = 0.1f;
    });
    engine.scenes().loadScene(0);
    const Vec3 axis = coin->transform().up();  // the coin's face, lying level
    EXPECT_NEAR(axis.y, 0.f, 1e-4f);
    float lowest = 10.f, highest = -10.f;
    for (int i = 0; i < 100; ++i) {  // two seconds
        engine.frame(0.02);
        lowest = std::min(lowest, coin->transform().position().y);
        highest = std::max(highest, coin->transform().position().y);
        EXPECT_NEAR(coin->transform().up().y, 0.f, 1e-3f);  // still on its edge
    }
    EXPECT_NEAR(lowest, 0.9f, 0.02f);
    EXPECT_NEAR(highest, 1.1f, 0.02f);
    // 180 degrees in two seconds: the face looks the other way.
    EXPECT_NEAR(glm::dot(coin->transform().up(), axis), -1.f, 0.02f);
    EXPECT_NEAR(coin->transform().position().x, 3.f, 1e-4f);

    coin->transform().setPosition({-5.f, 4.f, 0.f});
    engine.run(40, 0.02);
    EXPECT_NEAR(coin->transform().position().x, -5.f, 1e-4f);
    EXPECT_NEAR(coin->transform().position().y, 4.f, 0.25f);
}
