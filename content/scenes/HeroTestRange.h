#pragma once
// The training yard's shooting range: a spawner that keeps up to five targets standing on the
// range (the first after 23 s, then one every 20 s, each tougher and worth more), a row of
// crates for the black hole and the rock portal to throw about, and a back wall.
namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class EnemySpawner;

namespace content {

inline constexpr float kHeroTestRangeX = -17.f, kHeroTestRangeZ = 18.f;

struct HeroTestRange {
    EnemySpawner* spawner = nullptr;
    bm::GameObject* target = nullptr;  // the template it spawns
};

HeroTestRange addHeroTestRange(bm::Scene& scene);

// The range's target: a board on a post tagged "Enemy", with health, a money reward and its
// burst when beaten.
bm::GameObject& rangeTargetTemplate(bm::Scene& scene);

}  // namespace content
