#pragma once
// The hero object as every gameplay scene has it: rigid body, capsule, box collider (the feet
// reference), animator with the hero's controller, audio source with procedural footsteps,
// the character component, his health, the mannequin, the rope and its reference points, and the camera
// rig the character's fields point at.
#include "engine/core/Math.h"

namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class ThirdPersonCharacter;
class DamageManager;

namespace content {

struct HeroParts {
    bm::GameObject* hero = nullptr;
    ThirdPersonCharacter* character = nullptr;
    DamageManager* health = nullptr;        // 100; the scene gives it the HUD's slider
    bm::GameObject* cameraPivot = nullptr;  // "pivottt": carries the player camera
    bm::GameObject* rope = nullptr;
    bm::GameObject* runVolume = nullptr;  // the run hit volume, live only while he sprints
};

// Standing capsule of the hero: feet at the origin.
inline constexpr float kHeroHeight = 1.8f;
inline constexpr float kHeroRadius = 0.3f;

HeroParts buildHero(bm::Scene& scene, bm::Vec3 position);

}  // namespace content
