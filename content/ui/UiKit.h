#pragma once
// Small builders for the screen UI of the game's scenes: a canvas, panels, labels and buttons
// laid out in canvas units (1280 x 720 reference, y up, anchors 0..1 from the bottom-left).
// A button's object is named after its action, so scripts and tests can press it by name.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::ui {

inline const bm::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline const bm::Vec4 kPanel{0.06f, 0.08f, 0.12f, 0.86f};
inline const bm::Vec4 kAccent{0.95f, 0.62f, 0.10f, 1.f};
inline const bm::Vec4 kButton{0.16f, 0.42f, 0.86f, 1.f};

struct Place {
    bm::Vec2 anchor{0.5f, 0.5f};
    bm::Vec2 position{0.f};
    bm::Vec2 size{100.f, 40.f};
};

bm::GameObject& canvas(bm::Scene& scene, std::string name, int sortOrder = 0);
// An object with a RectTransform under `parent`.
bm::GameObject& node(bm::GameObject& parent, std::string name, const Place& place);
// A node filling its parent.
bm::GameObject& fill(bm::GameObject& parent, std::string name);
bm::Image& image(bm::GameObject& parent, std::string name, const Place& place, bm::Vec4 colour);
bm::Image& fillImage(bm::GameObject& parent, std::string name, bm::Vec4 colour);
bm::Text& label(bm::GameObject& parent, std::string name, std::string text, int fontSize, const Place& place,
                bm::TextAnchor align = bm::TextAnchor::MiddleCenter, bm::Vec4 colour = kWhite);
// A coloured button with a centred caption; its object is `name`.
bm::Button& button(bm::GameObject& parent, std::string name, std::string caption, const Place& place,
                   std::function<void()> onClick, bm::Vec4 colour = kButton);

// A display-only bar from 0 to `maxValue`: a dark track and a fill of `colour`. It takes no
// touches, so it never hides a control below it.
bm::Slider& meter(bm::GameObject& parent, std::string name, const Place& place, float maxValue,
                  bm::Vec4 colour);

}  // namespace content::ui
