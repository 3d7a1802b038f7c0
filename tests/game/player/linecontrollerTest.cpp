// The rope's texture animation: frames at `fps` in scaled time, round and round.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/player/linecontroller.h"

using namespace bm;

TEST(linecontroller, StepsThroughItsTexturesAtItsFrameRateInScaledTimeAndWraps) {
    Engine engine;
    installEngineSystems(engine);
    linecontroller* rope = nullptr;
    engine.scenes().addToBuild("Rope", [&](Scene& s) {
        GameObject& o = s.createGameObject("Rope");
        o.addComponent<LineRenderer>().setMaterial(Material::make(ShaderKind::Unlit, Vec4(1.f)));
        rope = &o.addComponent<linecontroller>();
        for (int i = 0; i < 3; ++i) rope->textures.push_back(Texture::solid(Vec4(0.3f * i)));
        rope->fps = 8.f;  // a frame every 0.125 s
        // Starts the material on the first texture, so the first row below can compare against
        // textures[0] before any texture change is due.
        o.getComponent<LineRenderer>()->material()->setMainTexture(rope->textures[0]);
    });
    engine.scenes().loadScene(0);
    ASSERT_TRUE(rope->LineRenderer);
    auto texture = [&] { return rope->LineRenderer->material()->getTexture("_MainTex"); };

    constexpr double kDt = 0.0625;
    struct Expect {
        int frames;
        int step;
    };
    // Each row runs on from the one before. Steps of 0.0625 s and a period of 0.125 s are exact in
    // binary, so no rounding shifts a change: 1 frame gives 0.0625 s and step 0, the 2nd reaches
    // 0.125 s and step 1, the 4th step 2, and the 6th wraps to 0.
    for (const Expect e : {Expect{1, 0}, Expect{1, 1}, Expect{2, 2}, Expect{2, 0}}) {
        engine.run(e.frames, kDt);
        EXPECT_EQ(rope->animationstep, e.step);
        EXPECT_EQ(texture(), rope->textures[e.step]);
    }
    Time::setTimeScale(0.5f);  // slow motion slows the rope too
    // At half speed a frame adds 0.03125 s: three make 0.09375 s, still short of 0.125 s, and the
    // fourth reaches it.
    engine.run(3, kDt);
    EXPECT_EQ(rope->animationstep, 0);
    engine.run(1, kDt);
    EXPECT_EQ(rope->animationstep, 1);
}
