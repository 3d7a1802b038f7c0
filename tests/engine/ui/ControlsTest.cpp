/*
 * Drives sliders, toggles and buttons through their setters and press(), then checks the resulting
 * state, the notifications sent and the rectangles moved. Where a control needs a canvas or a
 * group, a UiWorld builds the scene in a lambda that hands raw pointers out to the test, and these
 * are good only while the world and the object live. Listeners count or log their calls, so the
 * tests see how often and in what order actions run, not just the final value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

namespace {
// Counts its calls. It is a component, so a button can bind it by object and method, which the
// destroy and copy tests rely on.
struct Target : Behaviour {
    int hits = 0;
    void hit() { ++hits; }
};
}  // namespace

TEST(SliderValue, ClampsRoundsAndNotifiesOnlyOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    } cases[] = {
        {0, 1, false, 0.3f, 0.3f}, {0, 1, false, 2.f, 1.f},  {0, 1, false, -1.f, 0.f},
        {0, 10, true, 3.4f, 3.f},  {0, 10, true, 3.6f, 4.f}, {0, 10, true, 11.f, 10.f},
        {2, 5, false, NAN, 2.f},   {5, 2, false, 9.f, 5.f},  // limits given the wrong way round
    };
    for (const Case& k : cases) {
        Slider s;
        s.minValue = k.min;
        s.maxValue = k.max;
        s.wholeNumbers = k.whole;
        int calls = 0;
        s.onValueChanged.addListener([&](float) { ++calls; });
        s.setValue(k.set);
        EXPECT_FLOAT_EQ(s.value(), k.want) << k.set << " in " << k.min << ".." << k.max;
        // The first call's count is recorded, not checked. The second call passes the raw input
        // again, so the change test has to use the limited result: 11 in 0..10 is held as 10, and
        // NAN, which never equals itself, as 2.
        const int after = calls;
        s.setValue(k.set);  // the same value again: no second notification
        EXPECT_EQ(calls, after);
    }
    Slider s;
    int calls = 0;
    s.onValueChanged.addListener([&](float) { ++calls; });
    s.setValueWithoutNotify(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
    // Narrowing the limits later keeps the value inside them.
    s.maxValue = 0.25f;
    // No setter is called after maxValue is assigned, so value() has to give the limited number
    // without one.
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
}

TEST(SliderValue, DrivesFillAndHandleAnchors) {
    Slider* slider = nullptr;
    RectTransform *fill = nullptr, *handle = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        GameObject& o = uiRect(s, "Bar", c, {0, 0}, {200, 20});
        slider = &o.addComponent<Slider>();
        // The fill has no size of its own, so its width comes from its anchors alone.
        fill = &uiRect(s, "Fill", o, {0, 0}, {0, 0}).getComponent<RectTransform>()->stretch();
        handle = uiRect(s, "Handle", o, {0, 0}, {20, 0}).getComponent<RectTransform>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->direction = Slider::Direction::RightToLeft;
    });
    // From right to left, 0.25 fills from 1 - 0.25 = 0.75 to 1, which is 50 pixels of the 200 wide
    // bar, and the handle sits on the moving edge at 0.75. No frame runs before the checks.
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMax.x, 0.75f);
    EXPECT_NEAR(fill->screenRect().width, 50.f, 0.01f);
}

TEST(ToggleValue, GroupKeepsOneOnAndNotifies) {
    Toggle *a = nullptr, *b = nullptr, *c = nullptr;
    ToggleGroup* group = nullptr;
    Image* checkA = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& canvas = uiCanvas(s, "Canvas");
        group = &canvas.addComponent<ToggleGroup>();
        auto make = [&](const char* name, float x) {
            GameObject& o = uiRect(s, name, canvas, {x, 0}, {50, 50});
            o.addComponent<Image>();
            Toggle& t = o.addComponent<Toggle>();
            t.setGroup(group);
            return &t;
        };
        a = make("A", 0);
        b = make("B", 100);
        c = make("C", 200);
        checkA = &uiImage(s, "CheckA", a->gameObject(), {5, 5}, {40, 40});
        a->checkmark = checkA;
        a->setIsOn(true);
    });
    std::vector<std::string> log;
    // The listeners go on after the scene is built, so switching A on there is not logged. Each
    // lambda copies t, because the loop variable is gone by the time it runs.
    for (Toggle* t : {a, b, c})
        t->onValueChanged.addListener(
            [&log, t](bool on) { log.push_back(t->gameObject().name() + (on ? "+" : "-")); });

    EXPECT_TRUE(a->isOn());
    EXPECT_FLOAT_EQ(checkA->alphaFactor(), 1.f);
    EXPECT_TRUE(b->press());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FLOAT_EQ(checkA->alphaFactor(), 0.f);
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));

    // The one that is on stays on when pressed again, unless the group allows none.
    EXPECT_TRUE(b->press());
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    b->press();
    EXPECT_FALSE(group->anyOn());

    c->interactable = false;
    EXPECT_FALSE(c->press());
    EXPECT_FALSE(c->isOn());
}

TEST(ButtonPress, ActionsRunInOrderAndAFailingOneDoesNotStopTheRest) {
    Button* button = nullptr;
    Target* target = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        button = &uiButton(s, "Go", c, {0, 0}, {50, 50});
        target = &s.createGameObject("Target").addComponent<Target>();
        // The broken action goes first, so hits reaches 1 only if its exception is caught before
        // the next action runs.
        button->onClick.addListener([] { throw std::runtime_error("broken action"); });
        button->onClick.addListener(*target, &Target::hit);
    });
    EXPECT_TRUE(button->press());
    EXPECT_EQ(target->hits, 1);

    // An action bound to a destroyed component is skipped.
    destroy(target->gameObject());
    // target must not be read once its object is destroyed, so from here only the result of
    // press() is checked.
    w.frame();
    EXPECT_TRUE(button->press());

    button->gameObject().setActive(false);
    EXPECT_FALSE(button->press());
}

TEST(ButtonPress, CopiedButtonCallsTheCopiedTarget) {
    GameObject* tmpl = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& canvas = uiCanvas(s, "Canvas");
        (void)canvas;
        tmpl = &s.createTemplate("Row");
        tmpl->addComponent<RectTransform>();
        tmpl->addComponent<Image>();
        auto& counter = tmpl->addComponent<Target>();
        // Binding an object and a method, not a lambda, is what lets the copy call its own Target:
        // a reference captured in a lambda would still point at the template's.
        tmpl->addComponent<Button>().onClick.addListener(counter, &Target::hit);
    });
    GameObject& copy = instantiate(*tmpl, &GameObject::find("Canvas")->transform());
    copy.getComponent<Button>()->press();
    EXPECT_EQ(copy.getComponent<Target>()->hits, 1);
    EXPECT_EQ(tmpl->getComponent<Target>()->hits, 0);
}
