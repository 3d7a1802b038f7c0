#include "engine/render/Camera.h"

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ExpectNear.h"

using namespace bm;
using bm::test::expectNear;

namespace {

struct CameraTest : test::RenderSceneTest {
    Camera* camera = nullptr;
    void SetUp() override {
        engine.input().setScreenSize({1280.f, 720.f});
        load([&](Scene& s) {
            auto& o = s.createGameObject("Cam");
            o.transform().setPosition({0.f, 2.f, -10.f});
            camera = &o.addComponent<Camera>();
        });
    }
};

}  // namespace

TEST_F(CameraTest, WorldToScreenPointUsesTopLeftPixelsAndDistance) {
    // Straight ahead is the middle of the screen, z the distance in front.
    expectNear(camera->worldToScreenPoint({0.f, 2.f, 0.f}), {640.f, 360.f, 10.f});
    // x right is right on screen, y up is up (smaller y from the top).
    const Vec3 right = camera->worldToScreenPoint({1.f, 2.f, 0.f});
    const Vec3 up = camera->worldToScreenPoint({0.f, 3.f, 0.f});
    EXPECT_GT(right.x, 640.f);
    EXPECT_LT(up.y, 360.f);
    // The top edge of a 60 degree view at 10 m is tan(30) x 10 above the axis.
    expectNear(camera->worldToScreenPoint({0.f, 2.f + std::tan(30.f * kDeg2Rad) * 10.f, 0.f}),
               {640.f, 0.f, 10.f});
    // Behind the camera: negative distance.
    EXPECT_LT(camera->worldToScreenPoint({0.f, 2.f, -20.f}).z, 0.f);
}

TEST_F(CameraTest, ViewportRectPlacesTheViewInItsPartOfTheScreen) {
    camera->rect = {0.75f, 0.f, 0.25f, 0.25f};  // a minimap in the top-right corner
    EXPECT_EQ(camera->pixelRect(), Vec4(960.f, 0.f, 320.f, 180.f));
    expectNear(camera->worldToScreenPoint({0.f, 2.f, 0.f}), {1120.f, 90.f, 10.f});
    expectNear(camera->worldToViewportPoint({0.f, 2.f, 0.f}), {0.5f, 0.5f, 10.f});
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughRaysAndWorldPoints) {
    camera->transform().setEulerAngles({20.f, 35.f, 0.f});
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        for (Vec2 px : {Vec2(640.f, 360.f), Vec2(10.f, 700.f), Vec2(1200.f, 50.f)}) {
            const Vec3 world = camera->screenToWorldPoint({px.x, px.y, 25.f});
            expectNear(camera->worldToScreenPoint(world), {px.x, px.y, 25.f}, 0.05f);
            const Ray ray = camera->screenPointToRay(px);
            // The ray passes through the same world point.
            const Vec3 toWorld = world - ray.origin;
            EXPECT_NEAR(glm::length(glm::cross(toWorld, ray.direction)), 0.f, 0.01f * glm::length(toWorld));
            EXPECT_GT(glm::dot(toWorld, ray.direction), 0.f);
        }
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    camera->orthographic = true;
    camera->orthographicSize = 5.f;
    EXPECT_NEAR(camera->worldToScreenPoint({0.f, 7.f, 0.f}).y, 0.f, 1e-3f);
    EXPECT_NEAR(camera->worldToScreenPoint({5.f * 1280.f / 720.f, 2.f, 0.f}).x, 1280.f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheEnabledMainCameraTaggedElseTheFirstEnabled) {
    Camera* tagged = nullptr;
    GameObject* other = nullptr;
    load([&](Scene& s) {
        other = &s.createGameObject("First");
        other->addComponent<Camera>();
        auto& t = s.createGameObject("Tagged");
        t.setTag("MainCamera");
        tagged = &t.addComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), other->getComponent<Camera>());
    other->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}
