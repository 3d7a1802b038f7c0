#pragma once
#include "engine/core/Scene.h"

namespace content {

// The hero alone on a test ground: flat floor, a ramp, a low ceiling to crouch under and a
// wall, with the camera rig. The hero starts at the origin facing +z.
void buildHeroTestScene(bm::Scene& scene);

// Where the pieces are, for tests that walk the hero to them.
inline constexpr float kHeroTestCeilingBottom = 1.2f;  // below the standing capsule, above the crouched one
inline constexpr bm::Vec3 kHeroTestCeilingCentre{-8.f, 0.f, 0.f};  // on the floor under it
inline constexpr float kHeroTestCeilingHalfWidth = 2.f;
inline constexpr bm::Vec3 kHeroTestRampFoot{0.f, 0.f, 10.f};
inline constexpr bm::Vec3 kHeroTestWall{8.f, 0.f, 0.f};

}  // namespace content
