/*
 * Runs the shake kit in a small engine with one camera. shakeAll and shakeFrom start shakes by
 * preset name, ShakeSystem tracks the active ones and gives the offset for a camera, and stepping
 * the engine lets them run out. The tests also cover the fading with distance and the component
 * that shakes when its object is activated.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/shake/Shake.h"
#include "kits/shake/ShakeOnEnable.h"
#include "kits/shake/ShakeSystem.h"

using namespace bm;
using namespace bm::shake;

namespace {

// A camera on a rig that puts it back where it belongs every frame, and a probe that reads
// what the camera wears while the frame is drawn.
struct Rig : Behaviour {
    Vec3 place{0.f, 2.f, -4.f};
    void lateUpdate() override { transform().setLocalPosition(place); }
};

struct ShakeWorld : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    // The scene callback sets camera, so the pointer may be used only after loadScene has built
    // the scene.
    void SetUp() override {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Shake", [this](Scene& s) {
            GameObject& o = s.createGameObject("Camera");
            camera = &o.addComponent<Camera>();
            o.addComponent<Rig>();
        });
        engine.scenes().loadScene(0);
    }
    ShakeSystem& system() { return *ShakeSystem::current(); }
};

}  // namespace

TEST_F(ShakeWorld, AShakeIsWornOnlyWhileTheFrameIsDrawnAndDiesAway) {
    shakeAll("Bump");
    EXPECT_EQ(system().activeShakes(), 1);
    // Five frames of 0.02 make 0.1 s, so the shake is still running when its offset is read.
    engine.run(5, 0.02);
    EXPECT_GT(glm::length(system().offsetFor(*camera).position), 0.f);
    // Between frames the camera is exactly where its rig put it.
    EXPECT_EQ(camera->transform().localPosition(), Vec3(0.f, 2.f, -4.f));
    engine.run(60, 0.02);  // past the preset's 0.85 s
    EXPECT_EQ(system().activeShakes(), 0);
    EXPECT_EQ(camera->transform().localPosition(), Vec3(0.f, 2.f, -4.f));
}

TEST_F(ShakeWorld, AShakeFromAPointFadesWithDistanceAndUnknownPresetsShakeNothing) {
    EXPECT_FLOAT_EQ(falloffStrength(Vec3(0.f), Vec3(0.f), 40.f), 1.f);
    // The strength falls in line with distance: 1 - 10/40 = 0.75. At 50 it stops at 0 and does not
    // go negative, and a reach of 0 gives 0 even at the source itself.
    EXPECT_FLOAT_EQ(falloffStrength(Vec3(0.f), Vec3(10.f, 0.f, 0.f), 40.f), 0.75f);
    EXPECT_FLOAT_EQ(falloffStrength(Vec3(0.f), Vec3(50.f, 0.f, 0.f), 40.f), 0.f);
    EXPECT_FLOAT_EQ(falloffStrength(Vec3(0.f), Vec3(0.f), 0.f), 0.f);
    // The camera stands at z = -4, so this is 104 away against a reach of 40; the later one at z =
    // 10 is 14 away.
    shakeFrom("Explosion", Vec3(0.f, 2.f, 100.f), 40.f);  // out of reach
    shakeAll("NoSuchPreset");
    EXPECT_EQ(system().activeShakes(), 0);
    shakeFrom("Explosion", Vec3(0.f, 2.f, 10.f), 40.f);
    EXPECT_EQ(system().activeShakes(), 1);
}

TEST_F(ShakeWorld, AnEffectThatShakesOnEnableShakesAtEveryActivationWithinReach) {
    GameObject& blast = GameObject::create("Blast");
    // Switched off before the component is added, so that only the activations in the loop can
    // start a shake.
    blast.setActive(false);
    auto& shaker = blast.addComponent<ShakeOnEnable>();
    shaker.falloff = 30.f;
    struct Case {
        Vec3 at;
        int shakes;
    };
    // Distances from the camera are 14, 64 and about 10.7, against a falloff of 30.
    for (const Case& c : {Case{Vec3(0.f, 2.f, 10.f), 1}, Case{Vec3(0.f, 2.f, 60.f), 0}, Case{Vec3(5.f), 1}}) {
        blast.transform().setPosition(c.at);
        blast.setActive(true);
        EXPECT_EQ(system().activeShakes(), c.shakes) << c.at.z;
        blast.setActive(false);
        // 150 frames of 0.02 make 3 s. The check reads the total of active shakes, so the previous
        // one must have ended before the next case.
        engine.run(150, 0.02);  // past the blast's shake
    }
}
