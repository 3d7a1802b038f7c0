#pragma once
// Builds small screen-space UIs for tests: a canvas on the default 1280 x 720 screen (one
// canvas unit is one pixel there; canvas y runs up, screen y down) and controls placed by
// their bottom-left corner in canvas units.
#include <functional>
#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace bm::test {

inline GameObject& uiCanvas(Scene& s, const std::string& name, int sortOrder = 0) {
    GameObject& o = s.createGameObject(name);
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
}

// A child with a rectangle at `corner` (bottom-left, canvas units) of the given size.
inline GameObject& uiRect(Scene& s, const std::string& name, GameObject& parent, Vec2 corner, Vec2 size) {
    GameObject& o = s.createGameObject(name);
    o.transform().setParent(&parent.transform());
    o.addComponent<RectTransform>().place(Vec2(0.f), corner, size);
    return o;
}

inline Image& uiImage(Scene& s, const std::string& name, GameObject& parent, Vec2 corner, Vec2 size) {
    return uiRect(s, name, parent, corner, size).addComponent<Image>();
}

// A button with a background image; `clicks` (optional) counts its onClick calls.
inline Button& uiButton(Scene& s, const std::string& name, GameObject& parent, Vec2 corner, Vec2 size,
                        int* clicks = nullptr) {
    GameObject& o = uiRect(s, name, parent, corner, size);
    o.addComponent<Image>();
    auto& b = o.addComponent<Button>();
    if (clicks) b.onClick.addListener([clicks] { ++*clicks; });
    return b;
}

// An engine with the standard systems and one scene built by `build`, loaded and live.
struct UiWorld {
    Engine engine;
    explicit UiWorld(const std::function<void(Scene&)>& build) {
        installEngineSystems(engine);
        engine.scenes().addToBuild("UiTest", build);
        engine.scenes().loadScene(0);
    }
    UiSystem& ui() { return *engine.system<UiSystem>(); }
    RawInput& input() { return engine.input(); }
    void frame(int n = 1) { engine.run(n, 1.0 / 60.0); }
    // Screen position of an object's centre, in pixels.
    static Vec2 centre(const GameObject& o) { return o.getComponent<RectTransform>()->screenRect().center(); }
    static Vec2 centre(const Component& c) { return centre(c.gameObject()); }
    void click(Vec2 at) {
        input().mouseMotion(at, Vec2(1.f, 0.f));
        input().mouseButtonEvent(MouseButton::Left, true);
        input().mouseButtonEvent(MouseButton::Left, false);
        frame();
    }
    void key(Key k) {
        input().keyEvent(k, true);
        input().keyEvent(k, false);
        frame();
    }
};

}  // namespace bm::test
