#pragma once
// The hero seen through the follow-camera rig: the rig follows and is turned by the player,
// and the character's camera fields point into it, so the zip aims along the view the player
// sees and the camera offsets of crawling move the view.
#include "content/hero/HeroBuilder.h"
#include "game/player/FreeLookCam.h"

namespace content {

// "FreeLookCameraRig" with the hero as its target. The character's `pivottt` becomes the
// rig's pivot (with the sprint's speed effect as its first child), `Cam` the rig's camera and
// `camCrawler` the rig; the hero's own stand-alone camera is taken out of the scene.
FreeLookCam& addHeroCameraRig(bm::Scene& scene, HeroParts& hero);

}  // namespace content
