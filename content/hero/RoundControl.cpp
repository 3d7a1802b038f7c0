#include "content/hero/RoundControl.h"

#include "content/hero/HeroIcons.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "kits/touch/TouchButton.h"

namespace content {

using namespace bm;

namespace {

// The backing is white in its sprite; the state tints make it dark at rest and bright when
// pressed, so a press reads at a glance.
const Vec4 kBacking{1.f, 1.f, 1.f, 0.6f};
const Selectable::Colors kDarkTints{{0.11f, 0.12f, 0.16f, 1.f},
                                    {0.2f, 0.22f, 0.28f, 1.f},
                                    {1.f, 0.72f, 0.16f, 1.3f},
                                    {0.2f, 0.22f, 0.28f, 1.f},
                                    {0.11f, 0.12f, 0.16f, 0.4f}};
const Selectable::Colors kAccentTints{{0.78f, 0.45f, 0.06f, 1.3f},
                                      {0.86f, 0.52f, 0.1f, 1.3f},
                                      {1.f, 0.85f, 0.4f, 1.5f},
                                      {0.86f, 0.52f, 0.1f, 1.3f},
                                      {0.5f, 0.3f, 0.06f, 0.4f}};
const Vec4 kIconColour{1.f, 1.f, 1.f, 0.95f};
const Vec4 kRim{1.f, 1.f, 1.f, 0.4f};
constexpr float kIconFraction = 0.62f;  // of the control's size

}  // namespace

GameObject& roundControl(GameObject& parent, const std::string& object, const std::string& button,
                         const Sprite& icon, const std::string& iconObject, ControlTint tint) {
    Image& backing = ui::image(parent, object, {{1.f, 0.f}, {0.f, 0.f}, {90.f, 90.f}}, kBacking);
    backing.sprite = controlBacking();
    GameObject& b = backing.gameObject();
    auto& pressable = b.addComponent<touch::TouchButton>();
    pressable.buttonName = button;
    pressable.colors = tint == ControlTint::Accent ? kAccentTints : kDarkTints;
    // The icon is the first child and scales with the control.
    GameObject& picture = ui::fill(b, iconObject);
    auto& rect = *picture.getComponent<RectTransform>();
    rect.anchorMin = Vec2(0.5f - 0.5f * kIconFraction);
    rect.anchorMax = Vec2(0.5f + 0.5f * kIconFraction);
    Image& image = picture.addComponent<Image>();
    image.sprite = icon;
    image.color = kIconColour;
    image.raycastTarget = false;
    Image& rim = ui::fillImage(b, "Rim", kRim);
    rim.sprite = controlRim();
    rim.raycastTarget = false;
    return b;
}

}  // namespace content
