#pragma once
// The attract demo's walk stick: set so the hero heads along a world direction, whatever way the
// camera faces (every leg that walks him somewhere steers through here).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"

namespace content {

void steer(bm::RawInput& input, bm::Vec3 worldDirection);
// Heads `walker` for `point` (nothing without a camera to steer by).
void steerTowards(bm::RawInput& input, const bm::Transform& walker, bm::Vec3 point);
void stopSteering(bm::RawInput& input);

// Puts the hero `metres` short of `place`, on the side he comes from (a cut of the tour's).
void cutTo(bm::GameObject& hero, bm::Vec3 place, float metres);

}  // namespace content
