// The screen UI through the real renderer: images land on their rectangles and text shows
// its letters from the glyph atlas (white where the letters are, the background between them).
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;
using bm::test::near;

namespace {
struct UiTextGl : test::GlSceneTest {};
}  // namespace

TEST_F(UiTextGl, LabelsAndImagesAreDrawnWhereTheyAreLaidOut) {
    UiTextGl& t = *this;
    t.engine->input().setScreenSize({test::GlSceneTest::kWidth, test::GlSceneTest::kHeight});
    t.load([](Scene& s) {
        auto& cam = s.createGameObject("Cam").addComponent<Camera>();
        cam.clearFlags = CameraClear::SolidColor;
        cam.backgroundColor = {0.f, 0.f, 0.f, 1.f};
        GameObject& c = s.createGameObject("Canvas");
        auto& canvas = c.addComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        GameObject& box = s.createGameObject("Box");
        box.transform().setParent(&c.transform());
        box.addComponent<RectTransform>().place({0.f, 1.f}, {10.f, -10.f}, {100.f, 40.f});  // top-left corner
        box.getComponent<RectTransform>()->pivot = {0.f, 1.f};
        box.addComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
        GameObject& label = s.createGameObject("Label");
        label.transform().setParent(&c.transform());
        label.addComponent<RectTransform>().place({0.f, 0.f}, {20.f, 20.f}, {200.f, 80.f});
        Text& text = label.addComponent<Text>();
        text.text = "HELLO";
        text.fontSize = 48;
        text.color = {1.f, 1.f, 1.f, 1.f};
        text.alignment = TextAnchor::MiddleCenter;
    });
    t.drawFrame();
    EXPECT_TRUE(near(t.pixel(15, 15), {255, 0, 0}));
    EXPECT_TRUE(near(t.pixel(109, 49), {255, 0, 0}));
    EXPECT_TRUE(near(t.pixel(112, 15), {0, 0, 0}));

    // The label's box on the screen: x 20..220, y 140..220.
    int lit = 0, strayOutside = 0;
    for (int y = 120; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool bright = t.pixel(x, y).x > 200 && t.pixel(x, y).y > 200 && t.pixel(x, y).z > 200;
            const bool inside = x >= 20 && x < 220 && y >= 140 && y < 220;
            if (bright && inside) ++lit;
            if (bright && !inside) ++strayOutside;
        }
    }
    EXPECT_GT(lit, 300) << lit;           // five capitals at 48 px
    EXPECT_LT(lit, 200 * 80 / 4) << lit;  // letters, not a filled box
    EXPECT_EQ(strayOutside, 0);
}
