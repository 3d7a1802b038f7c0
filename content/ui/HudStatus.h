#pragma once
// The HUD's status group: the health, sprint and police bars, each with its icon, in one
// aligned column at the top left under the banner ad's slot (a banner is 50 density-
// independent pixels high: at most about 116 canvas units on the screens the game supports,
// so the column starts below that). The bars may live on different canvases (the sprint
// meter is on the hero's controls); every canvas of the game uses the same reference
// resolution, so their rows line up.
#include "content/ui/UiKit.h"
#include "engine/ui/Sprite.h"

namespace content::hud {

enum class Row { Health = 0, Sprint = 1, Police = 2 };

inline constexpr float kTop = -122.f;  // canvas units from the screen's top edge
inline constexpr float kRowPitch = 32.f;
inline constexpr float kIconSize = 26.f;
inline constexpr float kBarLeft = 58.f;
inline constexpr float kBarWidth = 250.f;
inline constexpr float kBarHeight = 16.f;

// The bar's rectangle in row `row` (anchored at the top left, its top-left corner given).
ui::Place barPlace(Row row);
// The place just right of the row's bar (for an offer button that belongs to it).
ui::Place besideBar(Row row, bm::Vec2 size);
// Puts the row's icon on `canvas`.
void rowIcon(bm::GameObject& canvas, Row row);
// A heart, a bolt, a police badge; a clock with a star for the rewarded offer's countdown.
bm::Sprite icon(Row row);
bm::Sprite rewardClockIcon();

}  // namespace content::hud
