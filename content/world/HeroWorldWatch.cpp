#include "content/world/HeroWorldWatch.h"

#include <cmath>

#include "engine/app/Monkey.h"
#include "engine/core/GameObject.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

namespace {
// Below every ground the game builds (streets, roofs' undersides and the training yard are at
// or above 0); the city with its margin fits well inside the distance.
constexpr float kLowestGround = -20.f;
constexpr float kWorldRadius = 1500.f;
}  // namespace

bool heroOutsideWorld() {
    auto* hero = bm::findObjectOfType<ThirdPersonCharacter>();
    if (!hero || !hero->gameObject().activeInHierarchy()) return false;
    const bm::Vec3 p = hero->transform().position();
    return p.y < kLowestGround || std::hypot(p.x, p.z) > kWorldRadius || !std::isfinite(p.x + p.y + p.z);
}

void watchHeroInsideWorld() {
    bm::Monkey::watch("the hero below or outside the world", heroOutsideWorld);
}

}  // namespace content
