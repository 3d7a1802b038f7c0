// The hero's on-screen controls as a player meets them on different screens: every shown
// control on the screen, no disc over another or over the walk stick, the main ones bigger and
// about 12 mm across on a phone, and a press that shows on the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "kits/touch/Input.h"
#include "kits/touch/ThumbLayout.h"
#include "kits/touch/TouchButton.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;
using HeroControlsLayout = bm::test::HeroPlayFixture;

namespace {

// The controls are round: two overlap when their discs do.
bool overlap(const UiRect& a, const UiRect& b) {
    // Compares the distance between centres with the sum of the radii. Only widths are used, so
    // the rectangles are taken to be square. Half a pixel is forgiven: discs 100 and 60 wide
    // overlap when their centres are closer than 79.5.
    const Vec2 ca{a.x + 0.5f * a.width, a.y + 0.5f * a.height},
        cb{b.x + 0.5f * b.width, b.y + 0.5f * b.height};
    return glm::length(ca - cb) < 0.5f * (a.width + b.width) - 0.5f;
}

// Leaves out hidden or disabled buttons, which may share a place with a shown one without harm.
std::vector<touch::TouchButton*> shownButtons() {
    std::vector<touch::TouchButton*> out;
    GameObject* canvas = GameObject::find("HeroControls");
    for (auto* b : canvas->getComponentsInChildren<touch::TouchButton>(false))
        if (b->isActiveAndEnabled()) out.push_back(b);
    return out;
}

}  // namespace

TEST_F(HeroControlsLayout, OnEveryScreenTheShownControlsFitWithoutCoveringOneAnother) {
    struct Screen {
        const char* name;
        Vec2 pixels;
        float dpi;
    };
    // The desktop window and the small phone have the same pixels and differ only in dpi, so a
    // layout that looked at pixels alone would fail one of them.
    const Screen screens[] = {{"desktop window", {1280.f, 720.f}, 96.f},
                              {"phone", {2340.f, 1080.f}, 400.f},
                              {"small phone", {1280.f, 720.f}, 320.f},
                              {"tablet", {2048.f, 1536.f}, 264.f}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        engine.input().setScreenSize(s.pixels);
        engine.input().setScreenDpi(s.dpi);
        // The new size and dpi need frames to reach the layout before any rectangle is read.
        frames(2);
        const UiRect walk = GameObject::find("WalkJoystick")->getComponent<RectTransform>()->screenRect();
        const auto buttons = shownButtons();
        // Without a minimum, an empty list would pass the checks in the loop below.
        ASSERT_GE(buttons.size(), 15u);  // on foot nearly every action is offered
        // These starting values make the size comparison fail if Jump or Laser is not among the
        // shown buttons.
        float mainWidth = 0.f, secondaryWidth = 1e9f;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const UiRect a = buttons[i]->getComponent<RectTransform>()->screenRect();
            const std::string name = buttons[i]->gameObject().name();
            EXPECT_GE(a.x, 0.f) << name;
            EXPECT_GE(a.y, 0.f) << name;
            EXPECT_LE(a.x + a.width, s.pixels.x + 0.5f) << name;
            EXPECT_LE(a.y + a.height, s.pixels.y + 0.5f) << name;
            EXPECT_FALSE(overlap(a, walk)) << name << " lies on the walk stick";
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(a, buttons[j]->getComponent<RectTransform>()->screenRect()))
                    << name << " and " << buttons[j]->gameObject().name();
            if (name == "Jump") mainWidth = a.width;
            if (name == "Laser") secondaryWidth = a.width;
        }
        EXPECT_GT(mainWidth, secondaryWidth);
        if (s.dpi >= 264.f) {
            // Pixels over dpi gives inches, and 25.4 turns them into millimetres: 12 mm is about
            // 189 pixels at 400 dpi and 151 at 320. The desktop window is left out of this check.
            EXPECT_NEAR(mainWidth / s.dpi * 25.4f, 12.f, 0.5f);
        }
    }
}

TEST_F(HeroControlsLayout, APressedButtonLightsUpAndTheSizeAndOpacitySettingsApply) {
    GameObject* jump = GameObject::find("Jump");
    Image* backing = jump->getComponent<Image>();
    const Vec4 rest = backing->drawColor();
    const UiRect r = jump->getComponent<RectTransform>()->screenRect();
    // The finger's id must be the same in the Ended event below, or the button would stay held.
    engine.input().touchEvent(7, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, Touch::Phase::Began);
    frames(1);
    EXPECT_TRUE(touch::Input::getButton("Jump"));
    const Vec4 pressed = backing->drawColor();
    EXPECT_GT(pressed.x, rest.x + 0.5f);  // dark at rest, bright under the finger
    EXPECT_GT(pressed.w, rest.w);
    engine.input().touchEvent(7, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, Touch::Phase::Ended);
    frames(1);
    // Exact equality: one frame after release no trace of the highlight may remain.
    EXPECT_EQ(backing->drawColor(), rest);

    auto* layout = GameObject::find("HeroControls")->getComponent<touch::ThumbLayout>();
    ASSERT_NE(layout, nullptr);
    // Read from color, the button's own setting, whereas the pressed look above was read from
    // drawColor.
    const float alpha = backing->color.w;
    layout->sizeScale = 1.5f;
    layout->opacity = 0.5f;
    frames(1);
    // Both settings act as factors on what the button had before, and changing them on the live
    // layout takes effect by the next frame.
    EXPECT_NEAR(jump->getComponent<RectTransform>()->screenRect().width, r.width * 1.5f, 0.5f);
    EXPECT_NEAR(backing->color.w, alpha * 0.5f, 1e-5f);
}
