#pragma once
// The health bar above an enemy's or a pedestrian's head: a dark back and a red bar that
// shrinks from the right as the health falls (its health component scales the bar's object,
// named "healthbar", along x). The bar's parent turns to the camera and is what the health
// component hides on death.
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace content {

// Builds the bar `height` metres above `owner`'s origin; returns the "healthbar" object.
bm::GameObject& addHealthBar(bm::GameObject& owner, float height);

inline constexpr float kHealthBarWidth = 0.8f;

// The hero's health on his HUD, top left: a slider from 0 to 100 showing the raw health.
bm::Slider& addHeroHealthSlider(bm::GameObject& canvas);

}  // namespace content
