#pragma once
// Shaking the cameras:
//
//   shake::shakeAll("Bump");                           // every camera, once
//   shake::shakeFrom("Explosion", blastPoint, 40.f);   // weaker with distance, none past 40 m
//
// Without a shake system (an engine made without the kit) or with an unknown preset nothing
// shakes and the fault is logged once.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "kits/shake/ShakePreset.h"

namespace bm::shake {

void shakeAll(const std::string& preset);
void shakeAll(const ShakePreset& preset);
// Full strength at `point`, fading linearly to nothing at `falloff` metres from the main
// camera's position.
void shakeFrom(const std::string& preset, Vec3 point, float falloff);
void shakeFrom(const ShakePreset& preset, Vec3 point, float falloff);
// Told of every shake that starts, with its strength (0..1 times the preset's magnitude) and
// its length in seconds: a game rumbles the pad with it. One listener; empty removes it.
void setShakeListener(std::function<void(float strength, float seconds)> listener);
// The strength a shake at `point` has at `listener` (1 at the point, 0 at `falloff` or beyond).
float falloffStrength(Vec3 point, Vec3 listener, float falloff);

}  // namespace bm::shake
