/*
 * Checks what images and text put into a UiDrawList: the area covered, the corners, the colours
 * and the batches. The fill and turn tests call populate() directly with a made-up placement and
 * measure the triangles, so they need no canvas or frame. The rebuild test runs whole frames in a
 * UiWorld and reads the list the UI system keeps. Screen positions have y down, while rectangles
 * in the scene are given from the bottom left with y up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

namespace {

// Only the screen rectangle is set; the rest of the placement keeps its defaults.
UiPlacement at(UiRect r) {
    UiPlacement p;
    p.screen = r;
    return p;
}

// Area covered by the list's triangles (degenerate ones add nothing).
float coveredArea(const UiDrawList& list) {
    float area = 0.f;
    // Adding 2 to i, rather than taking 2 from size(), keeps an empty list from wrapping round to
    // a huge unsigned bound.
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position,
                   b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        // Half the cross product of two sides, made positive so that winding does not matter.
        // Overlapping triangles count twice, so a fill that draws over itself shows up as too much
        // area.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Gives the lowest or the highest x and y over all vertices, whether a triangle uses them or not.
// at(0) throws on an empty list, so call it only when something was drawn.
Vec2 bounds(const UiDrawList& list, bool max) {
    Vec2 v = list.vertices.at(0).position;
    for (const UiVertex& x : list.vertices) v = max ? glm::max(v, x.position) : glm::min(v, x.position);
    return v;
}

}  // namespace

TEST(ImageFill, MethodsCoverTheFilledShare) {
    struct Case {
        Image::FillMethod method;
        bool fromEnd;
        float amount;
        float area;  // of a 100 x 100 image at (0, 0)
        Vec2 lo, hi;
    } cases[] = {
        {Image::FillMethod::None, false, 0.3f, 10000.f, {0, 0}, {100, 100}},  // no fill method: whole
        {Image::FillMethod::Horizontal, false, 0.3f, 3000.f, {0, 0}, {30, 100}},
        {Image::FillMethod::Horizontal, true, 0.3f, 3000.f, {70, 0}, {100, 100}},
        {Image::FillMethod::Vertical, false, 0.25f, 2500.f, {0, 75}, {100, 100}},  // from the bottom
        {Image::FillMethod::Radial360, false, 0.25f, 2500.f, {50, 0}, {100, 50}},  // top-right quarter
        {Image::FillMethod::Radial360, false, 0.125f, 1250.f, {50, 0}, {100, 50}},
        {Image::FillMethod::Radial360, false, 1.f, 10000.f, {0, 0}, {100, 100}},
        // Past the half: two quarters and 36 degrees of the bottom-left one (50 * tan 36 wide).
        {Image::FillMethod::Radial360, false, 0.6f, 5908.2f, {13.673f, 0}, {100, 100}},
    };
    // Area and corners are both needed: the radial fills of 0.25 and 0.125 have the same bounds,
    // but 45 degrees is half the quarter, 1250 of 2500. For 0.6 the right half gives 5000 and the
    // last 36 degrees a triangle of 50 * 36.327 / 2 = 908.2.
    for (const Case& k : cases) {
        Image img;
        img.fillMethod = k.method;
        img.fillFromEnd = k.fromEnd;
        img.setFillAmount(k.amount);
        UiDrawList list;
        img.populate(list, at({0, 0, 100, 100}));
        const std::string what = std::to_string(static_cast<int>(k.method)) + " " + std::to_string(k.amount);
        EXPECT_NEAR(coveredArea(list), k.area, 1.f) << what;
        EXPECT_NEAR(bounds(list, false).x, k.lo.x, 0.01f) << what;
        EXPECT_NEAR(bounds(list, false).y, k.lo.y, 0.01f) << what;
        EXPECT_NEAR(bounds(list, true).x, k.hi.x, 0.01f) << what;
        EXPECT_NEAR(bounds(list, true).y, k.hi.y, 0.01f) << what;
    }
    // An empty fill is checked apart from the table because bounds() cannot take a list without
    // vertices.
    Image empty;
    empty.fillMethod = Image::FillMethod::Radial360;
    empty.setFillAmount(0.f);
    UiDrawList list;
    empty.populate(list, at({0, 0, 100, 100}));
    EXPECT_TRUE(list.vertices.empty());
}

TEST(ImageFill, AmountIsClampedAndSpriteKeepsItsShape) {
    Image img;
    // Naming std::pair in the first entry fixes the type of the list, so the others can be plain
    // braces.
    for (auto [in, out] : {std::pair{1.4f, 1.f}, {-2.f, 0.f}, {0.4f, 0.4f}, {NAN, 0.f}}) {
        img.setFillAmount(in);
        EXPECT_FLOAT_EQ(img.fillAmount(), out) << in;
    }
    // A police bar filled four times by 0.4 reads full, not 1.6.
    img.setFillAmount(0.f);
    // Each step reads back the stored amount, so the limit must apply when it is set: 0.4, 0.8,
    // then 1 and 1 again.
    for (int i = 0; i < 4; ++i) img.setFillAmount(img.fillAmount() + 0.4f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1.f);

    auto tex = std::make_shared<Texture>(64, 32);
    // The sprite is the square left half of a 2:1 texture. Its own shape counts, not the
    // texture's: in 200 x 100 it becomes 100 x 100, centred at x = 50, where the whole texture
    // would have filled the box.
    img.sprite = {tex, Vec4(0, 0, 32, 32)};
    img.preserveAspect = true;
    EXPECT_EQ(img.drawRect({0, 0, 200, 100}), (UiRect{50, 0, 100, 100}));
    EXPECT_EQ(img.sprite.uvRect(), Vec4(0, 0, 0.5f, 1));
}

TEST(UiDraw, RebuildsTheListFromWhatIsVisible) {
    Image* bg = nullptr;
    Text* label = nullptr;
    GameObject* hud = nullptr;
    Button* button = nullptr;
    UiWorld w([&](Scene& s) {
        hud = &uiCanvas(s, "Hud");
        bg = &uiImage(s, "Bg", *hud, {0, 0}, {1280, 720});
        bg->color = Vec4(0, 0, 1, 1);
        button = &uiButton(s, "Play", *hud, {100, 100}, {200, 80});
        GameObject& t = uiRect(s, "Label", button->gameObject(), {0, 0}, {200, 80});
        t.getComponent<RectTransform>()->stretch();
        label = &t.addComponent<Text>();
        label->text = "<color=#ff0000>P</color>lay";
        label->alignment = TextAnchor::MiddleCenter;
        label->fontSize = 30;
    });
    w.frame();
    // The pointer is fetched once and read again after later frames, so this test expects the same
    // list object to be refilled.
    const UiDrawList* list = w.ui().uiDrawList();
    ASSERT_NE(list, nullptr);
    // Background, button image, four letters.
    EXPECT_EQ(list->vertices.size(), (2 + 4) * 4u);
    EXPECT_EQ(list->vertices[0].color, Vec4(0, 0, 1, 1));
    ASSERT_GE(list->batches.size(), 2u);
    const UiBatch& text = list->batches.back();
    ASSERT_NE(text.texture, nullptr);  // the glyph atlas
    EXPECT_EQ(text.indexCount, 4 * 6u);
    // The colour tag itself makes no quads, so the first index of the text batch belongs to the P,
    // the only red letter.
    const UiVertex& p = list->vertices[list->indices[text.firstIndex]];
    EXPECT_EQ(p.color, Vec4(1, 0, 0, 1));
    // Letters sit inside the button.
    for (uint32_t i = text.firstIndex; i < text.firstIndex + text.indexCount; ++i) {
        const Vec2 v = list->vertices[list->indices[i]].position;
        EXPECT_GE(v.x, 100.f);
        EXPECT_LE(v.x, 300.f);
        // The button spans 100 to 180 from the bottom, which is 540 to 620 from the top.
        EXPECT_GE(v.y, 720.f - 180.f);
        EXPECT_LE(v.y, 720.f - 100.f);
    }

    // A non-interactable button is drawn with the disabled tint.
    button->interactable = false;
    w.frame();
    // Vertices 0 to 3 are the background's, so 4 is the first one of the button's image.
    EXPECT_EQ(list->vertices[4].color, button->colors.disabled);

    // A disabled graphic, then a disabled canvas: nothing of it is drawn.
    bg->setEnabled(false);
    w.frame();
    // The background's quad is gone: one button image and four letters, 20 vertices.
    EXPECT_EQ(list->vertices.size(), (1 + 4) * 4u);
    hud->getComponent<Canvas>()->setEnabled(false);
    w.frame();
    EXPECT_TRUE(list->vertices.empty());
}

TEST(ImageTurn, ANeedleTurnsAboutItsCentreByItsZAngle) {
    Engine engine;
    installEngineSystems(engine);
    GameObject& o = GameObject::create("Needle");
    Image& needle = o.addComponent<Image>();
    needle.rotateWithTransform = true;
    // A 10 x 100 needle standing up, centred at (50, 50); +90 turns it anticlockwise on the
    // screen, so it lies along x with its top (the first corner) to the left.
    struct Case {
        float z;
        Vec2 lo, hi, top;
    };
    // With y down, a quarter turn anticlockwise takes an offset (x, y) from the centre to (y, -x).
    // The top left corner is at (-5, -50), so it goes to (-50, 5), which is (0, 55) on the screen.
    for (const Case& c : {Case{0.f, {45, 0}, {55, 100}, {45, 0}}, Case{90.f, {0, 45}, {100, 55}, {0, 55}},
                          Case{-90.f, {0, 45}, {100, 55}, {100, 45}}}) {
        SCOPED_TRACE(c.z);
        o.transform().setLocalEulerAngles(Vec3(0.f, 0.f, c.z));
        UiDrawList list;
        needle.populate(list, at({45, 0, 10, 100}));
        EXPECT_NEAR(coveredArea(list), 1000.f, 0.5f);
        EXPECT_NEAR(bounds(list, false).x, c.lo.x, 0.01f);
        EXPECT_NEAR(bounds(list, false).y, c.lo.y, 0.01f);
        EXPECT_NEAR(bounds(list, true).x, c.hi.x, 0.01f);
        EXPECT_NEAR(bounds(list, true).y, c.hi.y, 0.01f);
        // Both quarter turns have the same area and bounds, so only the first corner tells the
        // direction.
        EXPECT_NEAR(list.vertices.at(0).position.x, c.top.x, 0.01f);
        EXPECT_NEAR(list.vertices.at(0).position.y, c.top.y, 0.01f);
    }
}
