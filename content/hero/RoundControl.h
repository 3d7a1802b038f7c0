#pragma once
// The look every on-screen action shares, on foot and seated: a round dark backing that lights
// up while a finger is on it, the control's icon in the middle and a light rim. The control
// drives the named button `button` while pressed; a thumb layout gives it its place and size.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace content {

enum class ControlTint { Dark, Accent };  // Accent: a control that asks to be noticed (get in)

// `iconObject` names the icon's child (the jump's picture is swapped through it).
bm::GameObject& roundControl(bm::GameObject& parent, const std::string& object, const std::string& button,
                             const bm::Sprite& icon, const std::string& iconObject = "Icon",
                             ControlTint tint = ControlTint::Dark);

}  // namespace content
