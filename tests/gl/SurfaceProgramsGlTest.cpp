// The surface shaders are compiled per feature set: what each material asks for, and that every
// feature still draws what it did when it was a branch of one shader.
#include <glm/gtx/string_cast.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlSurfacePrograms.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;
using namespace bm::surface;
using bm::test::near;

// Needs no window or GL context: the feature set is worked out from the frame and the draw item
// alone, through static functions.
TEST(SurfaceFeatures, EachMaterialAsksOnlyForWhatItUses) {
    const auto texture = Texture::solid(Vec4(1.f));
    auto plain = Material::make(ShaderKind::Standard, Vec4(1.f));
    auto textured = Material::make(ShaderKind::Standard, Vec4(1.f));
    textured->setTexture("_MainTex", texture);
    auto facade = Material::make(ShaderKind::Standard, Vec4(1.f));
    facade->setTexture("_MainTex", texture);
    // The facade case gathers one flag from each source: lit from the shader kind, shadowed from
    // the frame, textured from _MainTex, facade from this tile size and emission from a colour
    // that is not black.
    facade->setFloat("_FacadeTile", 3.f);
    facade->setColor("_EmissionColor", Vec4(1.f, 0.8f, 0.5f, 1.f));
    auto detailed = Material::make(ShaderKind::Standard, Vec4(1.f));
    detailed->setTexture("_DetailAlbedoMap", texture);
    // Drawn in the shadowed frame on purpose: an unlit material must get neither the lit nor the
    // shadowed flag, which leaves noise alone.
    auto unlitNoise = Material::make(ShaderKind::Unlit, Vec4(1.f));
    unlitNoise->setTexture("_Noise", texture);
    auto darkEmission = Material::make(ShaderKind::Unlit, Vec4(1.f));
    darkEmission->setColor("_EmissionColor", Vec4(0.f, 0.f, 0.f, 1.f));  // black: no light of its own

    // A draw counts as skinned when its item points at bone matrices, so one identity matrix is
    // enough. The items hold only its address, so it has to outlive the loop.
    const std::vector<Mat4> bones(1, Mat4(1.f));
    RenderFrame shadowed;
    shadowed.shadow.enabled = true;
    RenderFrame plainFrame;
    // A detail map needs both the material's texture and the frame's consent: the same material
    // gives the detail flag in the shadowed frame and plain lit in this one.
    plainFrame.detailTextures = false;  // a quality level without detail maps
    struct Case {
        const char* what;
        const Material* material;
        const RenderFrame* frame;
        bool skinned;
        uint32_t features;
    } cases[] = {
        {"plain lit", plain.get(), &shadowed, false, kLit | kShadowed},
        {"plain lit, no shadow map", plain.get(), &plainFrame, false, kLit},
        {"skinned", plain.get(), &plainFrame, true, kLit | kSkinned},
        {"textured", textured.get(), &plainFrame, false, kLit | kTextured},
        {"lit facade", facade.get(), &shadowed, false, kLit | kShadowed | kTextured | kFacade | kEmission},
        {"detail map", detailed.get(), &shadowed, false, kLit | kShadowed | kDetail},
        {"detail map off", detailed.get(), &plainFrame, false, kLit},
        {"unlit noise, shadows never", unlitNoise.get(), &shadowed, false, kNoise},
        {"black emission", darkEmission.get(), &plainFrame, false, 0u},
    };
    for (const Case& c : cases) {
        DrawItem item;
        item.material = c.material;
        if (c.skinned) item.bones = &bones;
        // The whole mask is compared, so a feature too many fails just as a missing one does.
        EXPECT_EQ(GlSurfacePrograms::featuresFor(*c.frame, item), c.features) << c.what;
    }
    EXPECT_EQ(GlSurfacePrograms::defines(kLit | kShadowed), "#define LIT\n#define SHADOWED\n");
}

namespace {

struct SurfaceFeaturesGlTest : test::GlSceneTest {
    MeshRenderer& add(Scene& s, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m, Vec3 at) {
        auto& o = s.createGameObject("Part");
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.materials = {std::move(m)};
        return r;
    }
    // The camera looks down at 45 degrees, so tops and fronts of boxes both show. The ambient
    // light of 0.2 turns a full channel into 0.2 x 255 = 51 where the sun does not reach, the
    // value the tests count. A black sun colour leaves ambient light alone.
    void cameraAndSun(Scene& s, Vec4 sunColour) {
        auto& cam = s.createGameObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.f, 6.f, -6.f});
        cam.transform().lookAt({0.f, 0.f, 0.f});
        cam.addComponent<Camera>().clearFlags = CameraClear::SolidColor;
        auto& sun = s.createGameObject("Sun");
        sun.transform().setEulerAngles({90.f, 0.f, 0.f});  // straight down
        sun.addComponent<Light>().color = sunColour;
        render().settings().ambientLight = {0.2f, 0.2f, 0.2f, 1.f};
    }
    // How many pixels of the frame are near this colour.
    int count(glm::ivec3 colour, int tolerance = 10) const {
        // Each match adds one, out of 320 x 240 = 76800 pixels. The tests ask for a minimum count
        // rather than fixed positions, so small shifts at edges do not matter.
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += near(pixel(x, y), colour, tolerance);
        return n;
    }
};

}  // namespace

TEST_F(SurfaceFeaturesGlTest, AFloatingBoxShadowsTheGroundUnderItAndTexturesTintWhatTheyCover) {
    load([&](Scene& s) {
        cameraAndSun(s, Vec4(1.f));
        auto ground = Material::make(ShaderKind::Standard, Vec4(1.f));
        ground->setTexture("_MainTex", Texture::solid({1.f, 1.f, 0.f, 1.f}));  // yellow
        add(s, MeshShapes::plane({20.f, 20.f}), ground, {0.f, 0.f, 0.f});
        // With the sun straight above, the shadow covers z -1 to 1 on the ground. The sight line
        // under the box's front edge, at height 1.9, meets the ground at about z 1.3, so the box
        // does not hide its own shadow from the camera.
        add(s, MeshShapes::box({2.f, 0.2f, 2.f}),
            Material::make(ShaderKind::Standard, Vec4(0.f, 0.f, 1.f, 1.f)), {0.f, 2.f, 0.f});
    });
    drawFrame();
    // The sunlit ground is yellow, the ground under the box ambient alone (a fifth of yellow);
    // the box's top is blue in full sun.
    EXPECT_GT(count({255, 255, 0}), 5000);
    EXPECT_GT(count({51, 51, 0}), 300);
    EXPECT_GT(count({0, 0, 255}), 300);
}

TEST_F(SurfaceFeaturesGlTest, EmissionShinesWithoutTheSunAndADetailMapDoublesItsTexture) {
    load([&](Scene& s) {
        cameraAndSun(s, Vec4(0.f, 0.f, 0.f, 1.f));  // night: ambient alone
        // Black surface colour: ambient light times zero adds nothing, so any red in the picture
        // comes from the emission.
        auto glowing = Material::make(ShaderKind::Standard, Vec4(0.f, 0.f, 0.f, 1.f));
        glowing->setColor("_EmissionColor", Vec4(1.f, 0.f, 0.f, 1.f));
        add(s, MeshShapes::box(), glowing, {-1.5f, 0.5f, 0.f});
        auto detailed = Material::make(ShaderKind::Standard, Vec4(1.f));
        // The doubling is what the count depends on: 0.5 x 2 x 0.2 x 255 gives 51, while without
        // it the channels would be near 26, outside the tolerance of 10.
        detailed->setTexture("_DetailAlbedoMap", Texture::solid({0.5f, 0.f, 0.5f, 1.f}));
        add(s, MeshShapes::box(), detailed, {1.5f, 0.5f, 0.f});
    });
    drawFrame();
    EXPECT_GT(count({255, 0, 0}), 300);  // the glowing box, at full red in the dark
    EXPECT_GT(count({51, 0, 51}), 300);  // white x (0.5 x 2) magenta, in the ambient light
}
