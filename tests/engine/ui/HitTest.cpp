#include <gtest/gtest.h>

#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

// One screen with a column per rule; each case points at a column and names the control that
// must get the pointer ("" for none).
TEST(UiHitTest, TopMostInteractableControlGetsThePointer) {
    UiWorld w([](Scene& s) {
        GameObject& a = uiCanvas(s, "CanvasA", 0);
        const Vec2 size(180, 180);
        // Later siblings are drawn on top.
        uiButton(s, "Under", a, {0, 0}, size);
        Button& over = uiButton(s, "Over", a, {0, 0}, size);
        GameObject& label = uiRect(s, "Label", over.gameObject(), {20, 20}, {100, 40});
        label.addComponent<Text>().text = "Over";
        // A decorative image that lets taps through.
        uiButton(s, "UnderDecor", a, {200, 0}, size);
        uiImage(s, "Decor", a, {200, 0}, size).raycastTarget = false;
        // A panel background on top blocks what is below.
        uiButton(s, "UnderPanel", a, {400, 0}, size);
        uiImage(s, "Panel", a, {400, 0}, size);
        // A locked (non-interactable) button lets the pointer through to the one below.
        uiButton(s, "Open", a, {600, 0}, size);
        uiButton(s, "Locked", a, {600, 0}, size).interactable = false;
        // An inactive button is not there at all.
        uiButton(s, "Visible", a, {800, 0}, size);
        uiButton(s, "Hidden", a, {800, 0}, size).gameObject().setActive(false);
        // A disabled button component: its image still blocks, as a plain picture.
        uiButton(s, "Below", a, {1000, 0}, size);
        uiButton(s, "Switched", a, {1000, 0}, size).setEnabled(false);

        // Canvases by sort order, whatever their creation order; a disabled canvas is skipped.
        GameObject& high = uiCanvas(s, "CanvasHigh", 5);
        uiButton(s, "OnHigh", high, {0, 300}, size);
        GameObject& disabled = uiCanvas(s, "CanvasDisabled", 10);
        uiButton(s, "OnDisabled", disabled, {0, 300}, size);
        disabled.getComponent<Canvas>()->setEnabled(false);
        uiButton(s, "OnA", a, {0, 300}, size);
        GameObject& low = uiCanvas(s, "CanvasLow", -1);
        uiButton(s, "OnLow", low, {200, 300}, size);
        uiButton(s, "OnAOverLow", a, {200, 300}, size);
    });
    struct Case {
        Vec2 canvasPoint;  // y up
        const char* want;
    } cases[] = {
        {{90, 90}, "Over"},        {{60, 50}, "Over"},  // on its label
        {{290, 90}, "UnderDecor"}, {{490, 90}, ""},       {{690, 90}, "Open"},        {{890, 90}, "Visible"},
        {{1090, 90}, ""},          {{90, 390}, "OnHigh"}, {{290, 390}, "OnAOverLow"}, {{1250, 700}, ""},
    };
    for (const Case& k : cases) {
        const Vec2 screen(k.canvasPoint.x, 720.f - k.canvasPoint.y);
        Selectable* got = w.ui().controlAt(screen);
        EXPECT_EQ(got ? got->gameObject().name() : std::string(), k.want)
            << "at " << k.canvasPoint.x << "," << k.canvasPoint.y;
    }
    EXPECT_TRUE(w.ui().isPointerOverUi({490, 630}));   // the blocking panel
    EXPECT_FALSE(w.ui().isPointerOverUi({1250, 20}));  // bare canvas

    // A disabled canvas comes back when enabled; its objects never went inactive.
    GameObject* d = GameObject::find("CanvasDisabled");
    d->getComponent<Canvas>()->setEnabled(true);
    EXPECT_EQ(w.ui().controlAt({90, 330})->gameObject().name(), "OnDisabled");
}

TEST(UiHitTest, DisabledInnerCanvasHidesOnlyItsSubtree) {
    GameObject* inner = nullptr;
    int outerClicks = 0;
    UiWorld w([&](Scene& s) {
        GameObject& hud = uiCanvas(s, "Main_Canvas");
        uiButton(s, "Pause", hud, {0, 0}, {100, 100}, &outerClicks);
        inner = &uiRect(s, "Gauges", hud, {200, 0}, {300, 100});
        inner->addComponent<Canvas>();
        uiButton(s, "Fire", *inner, {0, 0}, {100, 100});
    });
    inner->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(w.ui().controlAt({250, 670}), nullptr);
    EXPECT_FALSE(ui::press("Fire"));
    EXPECT_TRUE(ui::press("Pause"));
    EXPECT_TRUE(inner->activeInHierarchy());  // hidden, not deactivated
    inner->getComponent<Canvas>()->setEnabled(true);
    ASSERT_NE(w.ui().controlAt({250, 670}), nullptr);
    EXPECT_EQ(w.ui().controlAt({250, 670})->gameObject().name(), "Fire");
    // Laid out inside the outer canvas, like any child.
    EXPECT_EQ(GameObject::find("Main_Canvas/Gauges/Fire")->getComponent<RectTransform>()->screenRect(),
              (UiRect{200, 620, 100, 100}));
}
