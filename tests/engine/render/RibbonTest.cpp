// Line and trail renderers: their points and the camera-facing strips built from them.
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace bm;

namespace {

struct RibbonTest : test::RenderSceneTest {
    const Mesh& strip() {
        const CameraView& v = render().buildFrame().views.at(0);
        EXPECT_EQ(v.opaque.size(), 1u);
        return *v.opaque.at(0).mesh;
    }
};

}  // namespace

TEST_F(RibbonTest, LineStripFacesTheCameraWithWidthsFromStartToEnd) {
    LineRenderer* line = nullptr;
    load([&](Scene& s) {
        s.createGameObject("Cam").addComponent<Camera>();
        auto& o = s.createGameObject("Rope");
        o.transform().setPosition({0.f, 0.f, 10.f});
        line = &o.addComponent<LineRenderer>();
        line->useWorldSpace = false;
        line->startWidth = 1.f;
        line->endWidth = 0.2f;
        line->setPositions({{-2.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}});
    });
    const Mesh& m = strip();
    ASSERT_EQ(m.positions.size(), 6u);
    EXPECT_EQ(m.triangleCount(), 4u);
    // Local points moved to the object; the strip's width runs up and down (towards the
    // camera would be invisible), from 1 at the start to 0.2 at the end.
    EXPECT_NEAR(glm::length(m.positions[1] - m.positions[0]), 1.f, 1e-4f);
    EXPECT_NEAR(glm::length(m.positions[5] - m.positions[4]), 0.2f, 1e-4f);
    EXPECT_NEAR(m.positions[0].z, 10.f, 1e-4f);
    EXPECT_NEAR(std::fabs(m.positions[1].y - m.positions[0].y), 1.f, 1e-4f);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_NEAR(m.uvs[i * 2].x, 0.5f * i, 1e-5f);

    line->setPositionCount(1);
    EXPECT_TRUE(render().buildFrame().views.at(0).opaque.empty());
    line->setPosition(5, Vec3(1.f));  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 1);
}

TEST_F(RibbonTest, TrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    TrailRenderer* trail = nullptr;
    load([&](Scene& s) {
        s.createGameObject("Cam").addComponent<Camera>();
        trail = &s.createGameObject("Fist").addComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
        trail->transform().setPosition({0.f, 0.f, 10.f});
    });
    for (int i = 0; i < 4; ++i) {
        engine.frame(0.125);
        trail->transform().translate({0.5f, 0.f, 0.f}, Space::World);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(strip().positions.size(), 10u);  // four points and the head at the object
    trail->emitting = false;
    engine.run(2, 0.125);
    EXPECT_LT(trail->positionCount(), 4);
    engine.run(4, 0.125);
    EXPECT_EQ(trail->positionCount(), 0);
    // Standing still drops no new points.
    trail->emitting = true;
    engine.run(4, 0.125);
    EXPECT_EQ(trail->positionCount(), 1);
}
