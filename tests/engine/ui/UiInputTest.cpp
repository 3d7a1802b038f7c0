#include <gtest/gtest.h>

#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

TEST(UiTaps, ByNamePressTheTopMostActiveControlAndAreConsumed) {
    int ok = 0, dupBelow = 0, dupTop = 0, dupHidden = 0, locked = 0;
    Toggle* tick = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        uiButton(s, "Okbutton", c, {0, 0}, {100, 100}, &ok);
        uiButton(s, "Dup", c, {200, 0}, {100, 100}, &dupBelow);
        uiButton(s, "Dup", c, {400, 0}, {100, 100}, &dupTop);
        uiButton(s, "Dup", c, {600, 0}, {100, 100}, &dupHidden).gameObject().setActive(false);
        uiButton(s, "Locked", c, {800, 0}, {100, 100}, &locked).interactable = false;
        GameObject& t = uiRect(s, "Tick", c, {1000, 0}, {100, 100});
        t.addComponent<Image>();
        tick = &t.addComponent<Toggle>();
    });
    struct Case {
        const char* tap;
        bool taken;
    } cases[] = {{"Okbutton", true}, {"Dup", true}, {"Locked", false}, {"Nobody", false}, {"Tick", true}};
    for (const Case& k : cases) {
        w.input().queueTap(k.tap);
        w.frame();  // the tap is seen and, if a control takes it, consumed
        w.frame();  // the next latch reports what was left
        const auto& left = w.input().unclaimedTaps();
        EXPECT_EQ(std::find(left.begin(), left.end(), k.tap) == left.end(), k.taken) << k.tap;
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(dupTop, 1);  // the later sibling is on top
    EXPECT_EQ(dupBelow, 0);
    EXPECT_EQ(dupHidden, 0);  // inactive objects are skipped even when on top
    EXPECT_EQ(locked, 0);
    EXPECT_TRUE(tick->isOn());

    // The direct call does the same at once.
    EXPECT_TRUE(ui::press("Okbutton"));
    EXPECT_FALSE(ui::press("Locked"));
    EXPECT_FALSE(ui::press("Nobody"));
    EXPECT_EQ(ok, 2);
    EXPECT_TRUE(ui::press("Tick"));
    EXPECT_FALSE(tick->isOn());
}

TEST(UiTaps, ButtonUnderDisabledCanvasCannotBeTapped) {
    int clicks = 0;
    GameObject* canvas = nullptr;
    UiWorld w([&](Scene& s) {
        canvas = &uiCanvas(s, "Hud");
        uiButton(s, "Fire", *canvas, {0, 0}, {100, 100}, &clicks);
    });
    canvas->getComponent<Canvas>()->setEnabled(false);
    EXPECT_FALSE(ui::press("Fire"));
    canvas->getComponent<Canvas>()->setEnabled(true);
    EXPECT_TRUE(ui::press("Fire"));
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, ClickLandsOnlyWhenReleasedOverThePressedControl) {
    int a = 0, b = 0;
    Button* first = nullptr;
    Button* second = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        first = &uiButton(s, "A", c, {0, 0}, {100, 100}, &a);
        second = &uiButton(s, "B", c, {200, 0}, {100, 100}, &b);
    });
    w.click(UiWorld::centre(*first));
    EXPECT_EQ(a, 1);

    // Pressed on A, dragged to B, let go: nobody is clicked.
    w.input().mouseMotion(UiWorld::centre(*first), Vec2(1, 0));
    w.input().mouseButtonEvent(MouseButton::Left, true);
    w.frame();
    EXPECT_TRUE(first->isPressed());
    w.input().mouseMotion(UiWorld::centre(*second), Vec2(200, 0));
    w.frame();
    EXPECT_FALSE(first->isPressed());  // shown released while the pointer is off it
    w.input().mouseButtonEvent(MouseButton::Left, false);
    w.frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(second->isHovered());

    // A touch that begins and ends between two frames is a tap.
    w.input().touchEvent(7, UiWorld::centre(*second), Touch::Phase::Began);
    w.input().touchEvent(7, UiWorld::centre(*second), Touch::Phase::Ended);
    w.frame();
    EXPECT_EQ(b, 1);

    // The platform may report one tap as a touch and as a mouse click: one click.
    w.input().touchEvent(8, UiWorld::centre(*first), Touch::Phase::Began);
    w.input().touchEvent(8, UiWorld::centre(*first), Touch::Phase::Ended);
    w.click(UiWorld::centre(*first));
    EXPECT_EQ(a, 2);

    // Two fingers on two buttons in the same frame each click their own.
    w.input().touchEvent(1, UiWorld::centre(*first), Touch::Phase::Began);
    w.input().touchEvent(2, UiWorld::centre(*second), Touch::Phase::Began);
    w.frame();
    w.input().touchEvent(1, UiWorld::centre(*first), Touch::Phase::Ended);
    w.input().touchEvent(2, UiWorld::centre(*second), Touch::Phase::Ended);
    w.frame();
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
}

TEST(UiPointer, ActionThatHidesItsPanelDoesNotClickWhatIsBelow) {
    int below = 0;
    GameObject* popup = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        uiButton(s, "Behind", c, {0, 0}, {200, 200}, &below);
        popup = &uiRect(s, "Popup", c, {0, 0}, {200, 200});
        popup->addComponent<Image>();
        Button& close = uiButton(s, "Close", *popup, {0, 0}, {200, 200});
        close.onClick.addListener([&] { popup->setActive(false); });
    });
    w.click({100, 620});
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(below, 0);
    w.click({100, 620});
    EXPECT_EQ(below, 1);
}

TEST(UiPointer, DraggingASliderSetsItsValue) {
    Slider* slider = nullptr;
    std::vector<float> seen;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        GameObject& o = uiRect(s, "Volume", c, {100, 100}, {400, 40});
        o.addComponent<Image>();
        slider = &o.addComponent<Slider>();
        GameObject& area = s.createGameObject("Fill Area");
        area.transform().setParent(&o.transform());
        area.addComponent<RectTransform>().stretch();
        GameObject& fill = s.createGameObject("Fill");
        fill.transform().setParent(&area.transform());
        fill.addComponent<Image>();
        RectTransform& fr = fill.addComponent<RectTransform>();
        fr.stretch();
        slider->fillRect = &fr;
        slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    });
    const float y = 720.f - 120.f;
    w.input().touchEvent(3, {200, y}, Touch::Phase::Began);  // a quarter along
    w.frame();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    w.input().touchEvent(3, {400, y}, Touch::Phase::Moved);
    w.frame();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // Dragging on past the end clamps; the fill follows the value.
    w.input().touchEvent(3, {900, y + 200}, Touch::Phase::Moved);
    w.frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.f);
    w.input().touchEvent(3, {900, y}, Touch::Phase::Ended);
    w.frame();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(UiFocus, ArrowsMoveByPositionEnterPressesEscapeIsBack) {
    int pressed[4] = {};
    int backs = 0;
    GameObject* popup = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        // Row at the top: A B C; D below B.
        uiButton(s, "A", c, {100, 500}, {100, 60}, &pressed[0]);
        uiButton(s, "B", c, {300, 500}, {100, 60}, &pressed[1]);
        uiButton(s, "C", c, {500, 520}, {100, 60}, &pressed[2]);
        uiButton(s, "D", c, {320, 300}, {100, 60}, &pressed[3]);
        popup = &uiCanvas(s, "Popup", 1);
        uiImage(s, "Cover", *popup, {250, 250}, {300, 200});  // covers D
        popup->setActive(false);
    });
    w.ui().onBack.addListener([&] { ++backs; });
    auto focusName = [&] { return w.ui().focused() ? w.ui().focused()->gameObject().name() : std::string(); };

    w.key(Key::Right);  // nothing focused yet: the top-left control
    EXPECT_EQ(focusName(), "A");
    w.key(Key::Right);
    EXPECT_EQ(focusName(), "B");
    w.key(Key::Right);
    EXPECT_EQ(focusName(), "C");  // a little higher, still to the right
    w.key(Key::Right);
    EXPECT_EQ(focusName(), "C");  // nothing further right: stays
    w.key(Key::Left);
    w.key(Key::Down);
    EXPECT_EQ(focusName(), "D");
    w.key(Key::Enter);
    EXPECT_EQ(pressed[3], 1);
    EXPECT_EQ(pressed[1], 0);

    // Pad: d-pad up and A.
    w.input().padButtonEvent(0, PadButton::DpadUp, true);
    w.input().padButtonEvent(0, PadButton::DpadUp, false);
    w.frame();
    EXPECT_EQ(focusName(), "B");
    w.input().padButtonEvent(0, PadButton::A, true);
    w.input().padButtonEvent(0, PadButton::A, false);
    w.frame();
    EXPECT_EQ(pressed[1], 1);

    // A control under an open popup is out of the arrows' way.
    popup->setActive(true);
    w.key(Key::Down);
    EXPECT_EQ(focusName(), "B");

    w.key(Key::Escape);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(w.ui().backRequested());
    w.frame();
    EXPECT_FALSE(w.ui().backRequested());
    w.input().padButtonEvent(0, PadButton::B, true);
    w.frame();
    EXPECT_EQ(backs, 2);
}
