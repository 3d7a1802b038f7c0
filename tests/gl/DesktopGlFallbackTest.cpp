// Where OpenGL ES is missing the renderer runs on a desktop GL 3.3 core context with the same
// shaders (only their first line differs). Forced here, so the fallback is known to draw.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;

TEST(DesktopGlFallbackTest, DrawsTheSameScene) {
    Log::setEcho(false);
    GlWindowDef def = test::offscreenDef(160, 120);
    def.desktopGlOnly = true;
    std::string error;
    auto window = GlWindow::open(def, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->desktopGl());
    {
        Engine engine;
        installEngineSystems(engine, {.window = window.get()});
        engine.scenes().addToBuild("Fallback", [](Scene& s) {
            auto& cam = s.createGameObject("Cam");
            cam.transform().setPosition({0.f, 0.f, -4.f});
            cam.addComponent<Camera>();
            auto& box = s.createGameObject("Box");
            auto& r = box.addComponent<MeshRenderer>();
            r.mesh = MeshShapes::box();
            r.materials = {Material::make(ShaderKind::Standard, {1.f, 0.f, 0.f, 1.f})};
        });
        engine.scenes().loadScene(0);
        engine.frame(1.0 / 60.0);
        const FramePixels image = engine.system<RenderSystem>()->backend()->readPixels();
        const uint8_t* centre = &image.rgba[(60 * 160 + 80) * 4];
        EXPECT_GT(centre[0], 60);  // lit by the ambient light alone: a dark red
        EXPECT_LT(centre[1], 10);
        EXPECT_LT(centre[2], 10);
        const uint8_t* corner = &image.rgba[(2 * 160 + 2) * 4];
        EXPECT_GT(corner[2], corner[0]);  // the sky
    }
    Log::setEcho(true);
}
