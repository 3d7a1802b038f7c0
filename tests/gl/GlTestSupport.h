#pragma once
// Offscreen GL for tests: one small invisible surface for the suite, an engine drawing into it,
// and pixel reads of what was drawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineSetup.h"
#include "engine/app/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace bm::test {

inline GlWindowDef offscreenDef(int width, int height) {
    GlWindowDef def;
    def.width = width;
    def.height = height;
    def.offscreen = true;
    return def;
}

struct GlSceneTest : testing::Test {
    static constexpr int kWidth = 320, kHeight = 240;
    static inline std::unique_ptr<GlWindow> window;

    static void SetUpTestSuite() {
        std::string error;
        window = GlWindow::open(offscreenDef(kWidth, kHeight), &error);
        ASSERT_TRUE(window) << error;
    }
    static void TearDownTestSuite() { window.reset(); }

    std::unique_ptr<Engine> engine;
    FramePixels image;

    void SetUp() override {
        ASSERT_TRUE(window);
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine, {.window = window.get()});
    }
    void TearDown() override {
        engine.reset();
        Log::setEcho(true);
    }
    RenderSystem& render() { return *engine->system<RenderSystem>(); }
    void load(SceneBuilder builder) {
        engine->scenes().addToBuild("GlTest", std::move(builder));
        engine->scenes().loadScene(0);
    }
    // Runs a frame and reads what it drew.
    void drawFrame() {
        engine->frame(1.0 / 60.0);
        image = render().backend()->readPixels();
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
    }
    // The pixel at (x, y) from the top-left, channels 0..255.
    glm::ivec3 pixel(int x, int y) const {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

inline bool near(glm::ivec3 a, glm::ivec3 b, int tolerance = 6) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

}  // namespace bm::test
