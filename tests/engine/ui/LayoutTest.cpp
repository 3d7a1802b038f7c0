/*
 * Checks how canvas scale, anchors, pivots and local scale turn into screen rectangles. The scale
 * is tested on a bare Canvas, since scaleFor() is given the screen size; the rectangles need a
 * UiWorld with a 1280 x 720 screen. Anchors and positions have y up from the bottom left, the
 * expected rectangles y down from the top left. Each is asked for through screenRect(), and the
 * table test also compares it with the tree the draw pass uses.
 */
#include <gtest/gtest.h>

#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

namespace {

// Compares to a hundredth of a pixel, to allow for float rounding. The checks do not stop at the
// first failure, so a wrong rectangle reports each side that is off, with the case's name.
void expectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

}  // namespace

TEST(CanvasScale, FollowsTheScreenAgainstTheReference) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.f},         // the reference screen
        {{2560, 1440}, 0.5f, 2.f},        // same shape, twice the pixels
        {{1920, 720}, 0.f, 1.5f},         // wider: by width only
        {{1920, 720}, 1.f, 1.f},          // by height only
        {{1920, 720}, 0.5f, 1.2247449f},  // halfway in log space: sqrt(1.5 * 1)
        {{0, 0}, 0.5f, 1.f},              // a window not yet sized
    };
    Canvas c;
    // The width ratio here is 1920 / 1280 = 1.5 and the height ratio 720 / 720 = 1; match picks a
    // point between them. A screen of size 0 has no usable ratio, so it must give 1.
    for (const Case& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.scaleFor(k.screen), k.scale, 1e-4f)
            << k.screen.x << "x" << k.screen.y << " match " << k.match;
    }
    c.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    c.scaleFactor = 3.f;
    // In this mode the screen is ignored: against the reference, 100 x 100 would scale down to
    // about 0.1.
    EXPECT_FLOAT_EQ(c.scaleFor({100, 100}), 3.f);
}

TEST(RectLayout, AnchorsPivotsAndStretchGiveScreenRects) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec3 scale;
        UiRect screen;  // 1280 x 720 screen, canvas scale 1, y down
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {1, 1, 1}, {590, 335, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1}, {10, 650, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1, 1, 1}, {1070, 10, 200, 100}},
        {"pivot moves the box, not the anchor",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {1, 1, 1},
         {640, 360, 100, 50}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -20},
         {1, 1, 1},
         {20, 10, 1240, 700}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {1, 1, 1}, {0, 0, 1280, 80}},
        {"stretch, shifted", {0, 0}, {1, 1}, {.5f, .5f}, {30, -10}, {0, 0}, {1, 1, 1}, {30, 10, 1280, 720}},
        {"scaled about its pivot",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {2, 2, 1},
         {540, 310, 200, 100}},
        {"scaled about a corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {.5f, .5f, 1},
         {0, 695, 50, 25}},
    };
    // To trace a case, take the bottom-left corner: the pivot is at (10, 20) from the bottom, the
    // box is 50 high, so its top is at 70 and y becomes 720 - 70 = 650. With stretched anchors
    // sizeDelta is added to the anchored span: 1280 - 40 = 1240 wide, leaving 20 on each side.
    for (const Case& k : cases) {
        RectTransform* rt = nullptr;
        UiWorld w([&](Scene& s) {
            GameObject& canvas = uiCanvas(s, "Canvas");
            GameObject& o = s.createGameObject("Box");
            o.transform().setParent(&canvas.transform());
            // Local scale grows the box about its pivot: 100 x 50 doubled about its centre moves
            // the left edge from 590 to 540, while a corner pivot keeps that corner in place.
            o.transform().setLocalScale(k.scale);
            rt = &o.addComponent<RectTransform>();
            rt->anchorMin = k.anchorMin;
            rt->anchorMax = k.anchorMax;
            rt->pivot = k.pivot;
            rt->anchoredPosition = k.position;
            rt->sizeDelta = k.sizeDelta;
        });
        // No frame has been run by the test yet, so this query cannot lean on one having laid out
        // the tree.
        expectRect(rt->screenRect(), k.screen, k.name);
        // The draw pass lays out the same rectangle as the on-demand query.
        w.frame();
        // The node is looked up after the frame, and the ASSERT guards the read of its placement
        // below.
        const UiNode* node = w.ui().tree().nodeOf(rt->gameObject());
        ASSERT_NE(node, nullptr) << k.name;
        expectRect(node->placement.screen, k.screen, std::string(k.name) + " (tree)");
    }
}

TEST(RectLayout, ChildrenFollowParentsAndTheScreenSize) {
    RectTransform *panel = nullptr, *child = nullptr, *bare = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& canvas = uiCanvas(s, "Canvas");
        GameObject& p = uiRect(s, "Panel", canvas, {100, 100}, {400, 200});
        panel = p.getComponent<RectTransform>();
        GameObject& c = s.createGameObject("Child");
        c.transform().setParent(&p.transform());
        child = &c.addComponent<RectTransform>();
        child->anchorMin = {0.5f, 0.f};
        child->anchorMax = {1.f, 1.f};
        // The anchors span the right half of the panel, x 300 to 500. Taking 20 off each dimension
        // about the centre leaves 10 on every side: 180 x 180 at x = 310, and y = 420 + 10 = 430.
        child->sizeDelta = {-20.f, -20.f};
        // No rectangle of its own: it covers its parent's.
        GameObject& b = s.createGameObject("Bare");
        b.transform().setParent(&c.transform());
        bare = &b.addComponent<RectTransform>();
        bare->stretch();
    });
    expectRect(panel->screenRect(), {100, 420, 400, 200}, "panel");
    expectRect(child->screenRect(), {310, 430, 180, 180}, "right half, 10 in");
    expectRect(bare->screenRect(), child->screenRect(), "stretched grandchild");
    EXPECT_NEAR(child->size().x, 180.f, 0.01f);

    // Twice the pixels: the same layout at twice the size.
    w.input().setScreenSize({2560, 1440});
    // Asked for straight after the resize with no frame between, so a rectangle kept from the old
    // screen size would fail here. The canvas scale is now 2, and position and size both double.
    expectRect(child->screenRect(), {620, 860, 360, 360}, "right half on a 2560 x 1440 screen");
}
