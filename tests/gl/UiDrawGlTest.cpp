// The screen UI's draw lists on top of the 3D scene: pixels from the top-left, textures the
// right way up, scissor clips, list order.
#include <glm/gtx/string_cast.hpp>

#include "engine/render/Camera.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;
using bm::test::near;
using glm::ivec3;

namespace {

struct HandMadeUi : EngineSystem, UiDrawListSource {
    static constexpr SystemSlot kSlot = SystemSlot::UiRouting;  // a draw list, like the UI's
    UiDrawList list;
    const UiDrawList* uiDrawList() const override { return &list; }
};

struct UiDrawGlTest : test::GlSceneTest {
    HandMadeUi* ui = nullptr;
    void SetUp() override {
        GlSceneTest::SetUp();
        ui = &engine->addSystem<HandMadeUi>();
        load([](Scene& s) {
            auto& cam = s.createGameObject("Cam").addComponent<Camera>();
            cam.clearFlags = CameraClear::SolidColor;
            cam.backgroundColor = {0.f, 0.f, 0.f, 1.f};
        });
    }
};

}  // namespace

TEST_F(UiDrawGlTest, RectanglesLandOnTheirPixels) {
    ui->list.addRect({20.f, 30.f, 40.f, 20.f}, {1.f, 0.f, 1.f, 1.f});
    drawFrame();
    const ivec3 magenta{255, 0, 255}, black{0, 0, 0};
    EXPECT_TRUE(near(pixel(21, 31), magenta));
    EXPECT_TRUE(near(pixel(58, 48), magenta));
    EXPECT_TRUE(near(pixel(19, 40), black));
    EXPECT_TRUE(near(pixel(61, 40), black));
    EXPECT_TRUE(near(pixel(40, 29), black));
    EXPECT_TRUE(near(pixel(40, 51), black));
}

TEST_F(UiDrawGlTest, TexturesClipsAndBlending) {
    // A 2x2 texture: its first row (red, green) shows at the top.
    auto t = std::make_shared<Texture>(2, 2);
    t->filter = Texture::Filter::Nearest;
    t->setPixel(0, 0, {1, 0, 0, 1});
    t->setPixel(1, 0, {0, 1, 0, 1});
    t->setPixel(0, 1, {0, 0, 1, 1});
    t->setPixel(1, 1, {1, 1, 1, 1});
    ui->list.addRect({100.f, 20.f, 40.f, 40.f}, Vec4(1.f), t);
    // Clipped to its left half.
    ui->list.addRect({200.f, 100.f, 80.f, 40.f}, {1.f, 1.f, 0.f, 1.f}, nullptr, {0, 0, 1, 1},
                     {200.f, 100.f, 40.f, 40.f});
    // Half-transparent white over black: mid grey.
    ui->list.addRect({20.f, 150.f, 40.f, 40.f}, {1.f, 1.f, 1.f, 0.5f});
    drawFrame();
    EXPECT_TRUE(near(pixel(110, 30), {255, 0, 0})) << glm::to_string(pixel(110, 30));
    EXPECT_TRUE(near(pixel(130, 30), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(110, 50), {0, 0, 255}));
    EXPECT_TRUE(near(pixel(130, 50), {255, 255, 255}));
    EXPECT_TRUE(near(pixel(220, 120), {255, 255, 0}));
    EXPECT_TRUE(near(pixel(260, 120), {0, 0, 0}));
    EXPECT_TRUE(near(pixel(40, 170), {128, 128, 128}, 3)) << glm::to_string(pixel(40, 170));
}

TEST_F(UiDrawGlTest, BatchesThatReachPastTheirListAreSkipped) {
    ui->list.addRect({20.f, 30.f, 40.f, 20.f}, {1.f, 0.f, 1.f, 1.f});
    ui->list.batches.push_back({nullptr, 0, 600, Vec4(0.f)});  // more indices than the list has
    drawFrame();
    EXPECT_TRUE(near(pixel(30, 40), {255, 0, 255}));
    ui->list.indices[0] = 9999;  // a vertex the list does not have: the whole list is refused
    drawFrame();
    EXPECT_TRUE(near(pixel(30, 40), {0, 0, 0}));
}

TEST_F(UiDrawGlTest, TenTexturesAndPlainColourInterleavedDrawInTwoCallsEachItsOwnColour) {
    // Ten one-colour textures side by side, a plain grey square after each: every quad shows
    // its own colour although one call serves eight textures.
    std::vector<std::shared_ptr<Texture>> textures;
    for (int k = 0; k < 10; ++k) {
        const float f = static_cast<float>(k) / 9.f;
        textures.push_back(Texture::solid({f, 1.f - f, 0.5f, 1.f}));
        ui->list.addRect({10.f + 30.f * static_cast<float>(k), 10.f, 20.f, 20.f}, Vec4(1.f), textures.back());
        ui->list.addRect({10.f + 30.f * static_cast<float>(k), 40.f, 20.f, 20.f}, {0.5f, 0.5f, 0.5f, 1.f});
    }
    drawFrame();
    // Plain colour + seven textures in the first call, the other three in the second.
    EXPECT_EQ(render().stats().uiDrawCalls, 2);
    for (int k = 0; k < 10; ++k) {
        const int f = static_cast<int>(std::lround(255.f * static_cast<float>(k) / 9.f));
        EXPECT_TRUE(near(pixel(20 + 30 * k, 20), {f, 255 - f, 128}, 3))
            << k << " " << glm::to_string(pixel(20 + 30 * k, 20));
        EXPECT_TRUE(near(pixel(20 + 30 * k, 50), {128, 128, 128}, 3)) << k;
    }
}
