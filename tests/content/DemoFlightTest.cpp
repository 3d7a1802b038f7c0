// The intro's flight over a city with a tower on its way down: it climbs over the tower's
// roof rather than through it, and still ends low over the square, looking at the target.
#include <gtest/gtest.h>

#include "content/scenes/StaticBlock.h"
#include "content/world/DemoFlight.h"
#include "content/world/GameLayers.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 30.0;

struct DemoFlightTest : testing::Test {
    Engine engine;
    content::DemoFlight* flight = nullptr;
    Vec3 towerCentre{0.f}, towerSize{30.f, 90.f, 30.f};

    void SetUp() override {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Flight", [this](Scene& s) {
            content::layers::defineGameLayers();
            GameObject& camera = s.createGameObject("Intro");
            flight = &camera.addComponent<content::DemoFlight>();
            flight->radius = 200.f;
            flight->target = Vec3(0.f);
            flight->roofs = LayerMask(1 << content::layers::Crawlable);
            // A tower where the path passes three quarters of the way, far taller than the
            // flight would be there.
            const float t = 0.75f, e = t * t * (3.f - 2.f * t), angle = kPi * (0.25f + t);
            const float r = flight->radius * (1.f - 0.8f * e);
            const Vec3 p(std::sin(angle) * r, 0.f, std::cos(angle) * r);
            towerCentre = p + Vec3(0.f, towerSize.y * 0.5f, 0.f);
            content::staticBlock(s, "Tower", towerCentre, towerSize, Vec3(0.f), Vec4(0.5f))
                .setLayer(content::layers::Crawlable);
        });
        engine.scenes().loadScene(0);
    }
};

}  // namespace

TEST_F(DemoFlightTest, ClimbsOverATowerOnItsWayAndEndsLookingAtTheTarget) {
    const float top = towerCentre.y + towerSize.y * 0.5f;
    bool passedOver = false;
    for (int frame = 0; frame * kDt < flight->duration + 0.5; ++frame) {
        engine.frame(kDt);
        const Vec3 p = flight->transform().position();
        const bool overTower = std::abs(p.x - towerCentre.x) < towerSize.x * 0.5f + 2.f &&
                               std::abs(p.z - towerCentre.z) < towerSize.z * 0.5f + 2.f;
        if (overTower) {
            passedOver = true;
            EXPECT_GT(p.y, top + 2.f) << "frame " << frame;
        }
    }
    EXPECT_TRUE(passedOver);
    // Away from the tower it comes down as before: low over the square, looking at it.
    const Vec3 end = flight->transform().position();
    EXPECT_LT(end.y, 20.f);
    const Vec3 toTarget = Vector3::normalized(flight->target - end);
    EXPECT_GT(Vector3::dot(flight->transform().forward(), toTarget), 0.99f);
}
