// The distance clean-up of traffic: 150 units away stays, 150.1 is hidden at once, counted down
// once (never below 0) and removed 2 s later.
#include <gtest/gtest.h>

#include "game/world/DestroyGameObject.h"
#include "kits/traffic/TrafficController.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::traffic;

namespace {

// Adds nothing to the physics fixture; it only gives the test a suite name of its own.
struct DestroyGameObjectTest : test::PhysicsFixture {};

}  // namespace

TEST_F(DestroyGameObjectTest, ClearsBeyondTheDistanceAndCountsOnce) {
    struct Case {
        float distance;
        bool human;
        int startCount;
        bool cleared;
        int endCount;
    };
    // The first two cases lie on either side of the limit. The third uses the human count and
    // takes it from 2 to 1, and the last starts at 0 and must not reach -1.
    for (const Case& c : {Case{150.f, false, 1, false, 1}, Case{150.1f, false, 1, true, 0},
                          Case{150.1f, true, 2, true, 1}, Case{150.1f, false, 0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.human ? " human " : " vehicle ") << c.startCount);
        GameObject& player = object("Player", Vec3(0.f));
        auto& controller = GameObject::create("Traffic").addComponent<TrafficController>();
        controller.player = &player.transform();
        controller.counter(c.human ? TrafficCount::Humans : TrafficCount::Vehicles) = c.startCount;
        GameObject& traffic = object("Traffic", Vec3(c.distance, 0.f, 0.f));
        auto& cleanUp = traffic.addComponent<DestroyGameObject>();
        // Exactly one of the two flags is set, and it decides which count goes down.
        cleanUp.human = c.human;
        cleanUp.vehicle = !c.human;
        frames(1);
        EXPECT_EQ(traffic.activeSelf(), !c.cleared);
        frames(50);  // the 2 s check again, and again
        frames(60);
        const int count = controller.counter(c.human ? TrafficCount::Humans : TrafficCount::Vehicles);
        EXPECT_EQ(count, c.endCount);
        // Only the address is compared, since a removed object must not be read through its old
        // reference.
        const auto roots = engine.scenes().activeScene().rootObjects();
        EXPECT_EQ(std::find(roots.begin(), roots.end(), &traffic) == roots.end(), c.cleared) << "removed";
        // Each case makes its own player and controller, so the scene is emptied and a frame run
        // to finish the removals first.
        for (GameObject* o : engine.scenes().activeScene().rootObjects()) destroy(*o);
        frames(1);
    }
}
