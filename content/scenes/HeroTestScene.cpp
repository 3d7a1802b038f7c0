/*
 * Lays out sky, ground and walking obstacles, then builds the hero and passes its parts to
 * addHeroTestPlayArea, which adds the rest.
 */
#include "content/scenes/HeroTestScene.h"

#include <string>

#include "content/hero/HeroBuilder.h"
#include "content/scenes/HeroTestPlayArea.h"
#include "content/scenes/StaticBlock.h"
#include "content/world/DaylightSky.h"

namespace content {

using namespace bm;

void buildHeroTestScene(Scene& scene) {
    // Lit like the city; the yard is small, so the fog only softens the far horizon.
    addDaylightSky(scene, 400.f);
    staticBlock(scene, "Ground", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, {0, 0, 0}, {0.45f, 0.5f, 0.45f, 1.f});
    // A 15-degree ramp rising away from its foot.
    constexpr float kRampLength = 10.f, kRampAngle = 15.f;
    // For 10 units at 15 degrees the rise is about 2.59 and the run about 9.66.
    const float rise = kRampLength * std::sin(kRampAngle * kDeg2Rad);
    const float run = kRampLength * std::cos(kRampAngle * kDeg2Rad);
    // Placed by its middle, half the rise and run from the foot, and lowered by half its thickness
    // so the top surface, not the core, starts near the floor. The negative pitch lifts the far
    // end.
    staticBlock(scene, "Ramp", kHeroTestRampFoot + Vec3(0.f, rise * 0.5f - 0.25f, run * 0.5f),
                {4.f, 0.5f, kRampLength}, {-kRampAngle, 0.f, 0.f}, {0.6f, 0.55f, 0.4f, 1.f});
    constexpr float kSlab = 0.3f;
    // Half the slab is added, so its underside sits at exactly 1.2.
    staticBlock(scene, "LowCeiling",
                kHeroTestCeilingCentre + Vec3(0.f, kHeroTestCeilingBottom + kSlab * 0.5f, 0.f),
                {kHeroTestCeilingHalfWidth * 2.f, kSlab, kHeroTestCeilingHalfWidth * 2.f}, {0, 0, 0},
                {0.5f, 0.4f, 0.4f, 1.f});
    staticBlock(scene, "Wall", kHeroTestWall + Vec3(0.f, 3.f, 0.f), {1.f, 6.f, 10.f}, {0, 0, 0},
                {0.4f, 0.45f, 0.6f, 1.f});
    HeroParts hero = buildHero(scene, {0.f, 0.f, 0.f});
    addHeroTestPlayArea(scene, hero);
}

}  // namespace content
