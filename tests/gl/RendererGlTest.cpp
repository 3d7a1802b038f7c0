// The GL renderer on Mesa's software rasteriser: known scenes, checked by pixel colours.
#include <glm/gtx/string_cast.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;
using bm::test::near;
using glm::ivec3;

namespace {

const ivec3 kRed{255, 0, 0}, kGrey{128, 128, 128}, kGreen{0, 255, 0};

struct RendererGlTest : test::GlSceneTest {
    std::shared_ptr<Material> unlit(Vec4 c) { return Material::make(ShaderKind::Unlit, c); }
    MeshRenderer& add(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                      Vec3 at, bool isStatic = false) {
        auto& o = s.createGameObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.materials = {std::move(m)};
        r.isStatic = isStatic;
        return r;
    }
    // The camera 5 m behind the origin, a little above, looking at the box.
    Camera& camera(Scene& s) {
        auto& o = s.createGameObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0.f, 1.f, -5.f});
        o.transform().lookAt({0.f, 0.5f, 0.f});
        return o.addComponent<Camera>();
    }
    // A red box on grey ground, a green one to the right.
    void redBoxOnGreyGround(Scene& s) {
        camera(s);
        add(s, "Ground", MeshShapes::plane({40.f, 40.f}), unlit({0.5f, 0.5f, 0.5f, 1.f}), {0.f, 0.f, 0.f});
        add(s, "Red", MeshShapes::box(), unlit({1.f, 0.f, 0.f, 1.f}), {0.f, 0.5f, 0.f});
        add(s, "Green", MeshShapes::box({0.5f, 0.5f, 0.5f}), unlit({0.f, 1.f, 0.f, 1.f}), {2.f, 0.25f, 0.f});
    }
};

}  // namespace

TEST_F(RendererGlTest, RedBoxOnGreyGroundUnderTheSky) {
    load([&](Scene& s) { redBoxOnGreyGround(s); });
    drawFrame();
    EXPECT_TRUE(near(pixel(160, 125), kRed)) << glm::to_string(pixel(160, 125));
    EXPECT_TRUE(near(pixel(160, 230), kGrey)) << glm::to_string(pixel(160, 230));
    EXPECT_TRUE(near(pixel(20, 200), kGrey));
    // x is to the right on screen: the green box is right of the red one, not mirrored.
    int greenRight = 0, greenLeft = 0;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 100; y < 200; ++y)
            if (near(pixel(x, y), kGreen, 20)) (x > 160 ? greenRight : greenLeft)++;
    EXPECT_GT(greenRight, 50);
    EXPECT_EQ(greenLeft, 0);
    // Above the horizon: the default sky, bluer at the top than at the horizon.
    const ivec3 top = pixel(160, 2), horizon = pixel(160, 70);
    EXPECT_GT(top.z, top.x + 60);
    EXPECT_GT(horizon.x, top.x);
    // The sky, then the ground and both boxes (unlit alike but for colour) in one merged draw.
    EXPECT_EQ(render().stats().drawCalls, 2);
}

TEST_F(RendererGlTest, SunLightsFacesTurnedToItAndFogTakesTheDistance) {
    load([&](Scene& s) {
        Camera& cam = camera(s);
        cam.transform().setPosition({0.f, 3.f, -4.f});
        cam.transform().lookAt({0.f, 0.5f, 0.f});
        auto& sun = s.createGameObject("Sun");
        sun.transform().setEulerAngles({90.f, 0.f, 0.f});  // straight down
        sun.addComponent<Light>().color = Vec4(1.f);
        add(s, "Box", MeshShapes::box(), Material::make(ShaderKind::Standard, Vec4(1.f)), {0.f, 0.5f, 0.f});
        add(s, "Far wall", MeshShapes::box({2000.f, 2000.f, 1.f}),
            Material::make(ShaderKind::Standard, Vec4(1.f)), {0.f, 0.f, 200.f});
        RenderSettings& look = render().settings();
        look.ambientLight = {0.2f, 0.2f, 0.2f, 1.f};
        look.fog = true;
        look.fogColor = {0.f, 0.f, 1.f, 1.f};
        look.fogStartDistance = 20.f;
        look.fogEndDistance = 100.f;
    });
    drawFrame();
    // The top face gets ambient and sun, the front (side-on to the sun) only ambient, and the
    // far wall, past the fog's end, is all fog.
    int lit = 0, shaded = 0, fogged = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            lit += near(pixel(x, y), {255, 255, 255}, 8);
            shaded += near(pixel(x, y), {51, 51, 51}, 8);
            fogged += near(pixel(x, y), {0, 0, 255}, 8);
        }
    EXPECT_GT(lit, 500);
    EXPECT_GT(shaded, 500);
    EXPECT_GT(fogged, kWidth * kHeight / 3);
    EXPECT_TRUE(near(pixel(5, 5), {0, 0, 255}, 8)) << glm::to_string(pixel(5, 5));
}

TEST_F(RendererGlTest, StaticCityIsOneInstancedCall) {
    load([&](Scene& s) {
        camera(s).clearFlags = CameraClear::SolidColor;
        auto box = MeshShapes::box({0.4f, 0.4f, 0.4f});
        auto red = unlit({1.f, 0.f, 0.f, 1.f});
        for (int i = 0; i < 100; ++i)
            add(s, "Block", box, red, {float(i % 10) - 4.5f, float(i / 10) * 0.5f - 1.5f, 3.f}, true);
    });
    drawFrame();
    EXPECT_EQ(render().stats().drawCalls, 1);
    EXPECT_EQ(render().stats().triangles, 1200);
    int red = 0;
    for (int x = 0; x < kWidth; x += 4)
        for (int y = 0; y < kHeight; y += 4) red += near(pixel(x, y), kRed);
    EXPECT_GT(red, 300);  // boxes everywhere in the grid, not one
}

TEST_F(RendererGlTest, MinimapCameraDrawsOnlyIntoItsRect) {
    load([&](Scene& s) {
        redBoxOnGreyGround(s);
        auto& top = s.createGameObject("Minimap");
        top.transform().setPosition({0.f, 20.f, 0.f});
        top.transform().setEulerAngles({90.f, 0.f, 0.f});
        auto& cam = top.addComponent<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = 2.f;
        cam.depth = 1.f;
        cam.rect = {0.75f, 0.f, 0.25f, 0.25f};
        cam.clearFlags = CameraClear::SolidColor;
        cam.backgroundColor = {0.f, 0.f, 1.f, 1.f};
    });
    drawFrame();
    // Looking down on the red box from above: red in the middle of the corner rect.
    EXPECT_TRUE(near(pixel(280, 30), kRed)) << glm::to_string(pixel(280, 30));
    // The main view around it is untouched.
    EXPECT_TRUE(near(pixel(160, 125), kRed));
    EXPECT_FALSE(near(pixel(230, 30), kRed));
    EXPECT_FALSE(near(pixel(230, 30), {0, 0, 255}));
}

TEST_F(RendererGlTest, SkinnedMeshFollowsItsBone) {
    Transform* bone = nullptr;
    load([&](Scene& s) {
        camera(s).clearFlags = CameraClear::SolidColor;
        auto& body = s.createGameObject("Body");
        auto& hand = s.createGameObject("Hand");
        hand.transform().setParent(&body.transform());
        bone = &hand.transform();
        auto mesh = MeshShapes::box();
        mesh->boneIndices.assign(mesh->positions.size(), 0);
        auto& r = body.addComponent<SkinnedMeshRenderer>();
        r.sharedMesh = mesh;
        r.bones = {Ref<Transform>(bone)};
        r.materials = {unlit({1.f, 0.f, 0.f, 1.f})};
    });
    bone->setLocalPosition({0.f, 0.5f, 0.f});
    drawFrame();
    EXPECT_TRUE(near(pixel(160, 125), kRed));
    bone->setLocalPosition({2.5f, 0.5f, 0.f});
    drawFrame();
    EXPECT_FALSE(near(pixel(160, 125), kRed));
    int right = 0;
    for (int x = 200; x < kWidth; ++x) right += near(pixel(x, 125), kRed);
    EXPECT_GT(right, 10);
}
