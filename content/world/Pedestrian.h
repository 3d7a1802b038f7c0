#pragma once
// A pedestrian of the open world: the mannequin in everyday clothes (a top, trousers, bare
// forearms and head in one of several skin tones) at one of several heights, tagged "Human",
// with a navigation agent that keeps to the sidewalks and crossings, a rigid body and capsule,
// an audio source, the walker and the body, his health (the "Human" death: ragdoll, pickup,
// police offence), the ragdoll he falls as, and the distance clean-up of the traffic kit.
//
// The variant picks the clothes and the size; any int serves, the same one always gives the
// same person.
#include "engine/core/Math.h"

namespace bm {
class GameObject;
class Scene;
}  // namespace bm

namespace content {

inline constexpr float kPedestrianWalkSpeed = 1.3f;  // m/s
inline constexpr int kPedestrianHealth = 60;

// A live pedestrian standing at `position` (a point of the sidewalk).
bm::GameObject& buildPedestrian(bm::Scene& scene, bm::Vec3 position, int variant);
// The same, as an inactive template a pool copies from.
bm::GameObject& pedestrianTemplate(bm::Scene& scene, int variant);

}  // namespace content
