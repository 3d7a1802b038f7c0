#pragma once
// Builders for the menu's screens, on top of the UI kit: texts that follow the menu language,
// large buttons with an icon, panels, modal boxes and stats bars. Canvas units: a 1280 x 720
// reference screen, y up, anchors 0..1 from the bottom-left.
#include <functional>
#include <string>

#include "content/frontend/MenuCatalogue.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace content::menu {

using catalogue::Words;
using ui::Place;

inline const bm::Vec4 kGold{1.f, 0.78f, 0.18f, 1.f};
inline const bm::Vec4 kDim{0.f, 0.f, 0.f, 0.6f};
inline const bm::Vec4 kQuiet{0.22f, 0.25f, 0.32f, 0.95f};
inline const bm::Vec4 kGo{0.12f, 0.62f, 0.3f, 1.f};
inline const bm::Vec4 kStop{0.75f, 0.2f, 0.18f, 1.f};

// A label in every menu language.
bm::Text& say(bm::GameObject& parent, std::string name, const Words& words, int size, const Place& place,
              bm::TextAnchor align = bm::TextAnchor::MiddleCenter, bm::Vec4 colour = ui::kWhite);

// A button named after its action, with an optional icon left of its caption (or alone).
bm::Button& button(bm::GameObject& parent, std::string name, const Words& caption, const Place& place,
                   std::function<void()> onClick, bm::Vec4 colour = ui::kButton, const bm::Sprite& icon = {});

bm::Image& icon(bm::GameObject& parent, std::string name, const bm::Sprite& sprite, const Place& place,
                bm::Vec4 tint = ui::kWhite);

// A coloured box; decorative (taps pass through it) unless `blocking`.
bm::GameObject& panel(bm::GameObject& parent, std::string name, const Place& place,
                      bm::Vec4 colour = ui::kPanel, bool blocking = false);

// A full-screen node with nothing drawn: a screen of the menu.
bm::GameObject& screen(bm::GameObject& parent, std::string name);

// A full-screen dimmed overlay that takes every tap, with a box in its middle; returns the box.
bm::GameObject& modal(bm::GameObject& parent, std::string name, bm::Vec2 size, bm::GameObject** overlay);

// A stats bar from 0 to 100 with its caption on the left.
bm::Slider& statsBar(bm::GameObject& parent, std::string name, const Words& caption, const Place& place,
                     bm::Vec4 colour);

// The cash line: a coin and the balance text; returns the text.
bm::Text& cashLine(bm::GameObject& parent, std::string name, const Place& place, int size);

// The shops' "not enough cash" message with its OK button, hidden; `cash` (optional) receives
// the text of the balance shown in it.
bm::GameObject& noCashPanel(bm::GameObject& parent, bm::Text** cash = nullptr);

// The buy button of a shop: the coin and the price of the item shown, and "BUY". Hidden.
struct BuyButton {
    bm::Button* button = nullptr;
    bm::Text* price = nullptr;
};
BuyButton buyButton(bm::GameObject& parent, std::string name, const Place& place,
                    std::function<void()> onClick);

}  // namespace content::menu
