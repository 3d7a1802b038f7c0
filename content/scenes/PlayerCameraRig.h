#pragma once
// The pieces every scene with the hero shares: the follow-camera rig and the guidance arrow.
#include "engine/core/Scene.h"
#include "game/player/FreeLookCam.h"
#include "game/player/playercontroller.h"

namespace content {

// "FreeLookCameraRig" (FreeLookCam, following `hero` late in the frame) > "Pivot", at head
// height > "Main Camera", behind and above.
FreeLookCam& addFreeLookCameraRig(bm::Scene& scene, bm::Transform& hero);

// "GuidanceArrow" 1 m above the hero's feet with the world line and the path drawer, and "MapLine", the
// map view's copy far below the world.
playercontroller& addGuidanceArrow(bm::Scene& scene, bm::Transform& hero, bm::Transform* target);

}  // namespace content
