/*
 * Sets up target practice: a wall, a row of loose crates and a spawner fed with a target template.
 * The template is built first and shared by pointer, so a change to it affects what the spawner
 * has to copy. The returned struct holds plain pointers to objects of the scene and must not
 * outlive it.
 */
#include "content/scenes/HeroTestRange.h"

#include <string>

#include "content/scenes/StaticBlock.h"
#include "content/weapons/WeaponEffects.h"
#include "content/world/SceneParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"
#include "game/combat/DamageManager.h"
#include "game/weapons/EnemySpawner.h"
#include "game/weapons/RangeTarget.h"
#include "kits/weapons/ScoreReward.h"

namespace content {

using namespace bm;

GameObject& rangeTargetTemplate(Scene& scene) {
    GameObject& t = scene.createTemplate("RangeTarget");
    t.setTag("Enemy");
    // Matches the Board mesh: 1.6 high around y = 1.4, so from 0.6 to 2.2. The Post fills 0 to
    // 0.6, which leaves the target's origin on the ground.
    parts::box(t, {1.2f, 1.6f, 0.2f}, {0.f, 1.4f, 0.f});
    parts::meshObject(scene, "Board", MeshShapes::box({1.2f, 1.6f, 0.2f}),
                      parts::lit({0.9f, 0.9f, 0.85f, 1.f}), {{0.f, 1.4f, 0.f}}, false, &t.transform());
    // Turned 90 degrees about x so the disc's flat side faces along z. The board's front is at z =
    // -0.1 and the disc spans -0.145 to -0.095, so it stands out and does not flicker against the
    // board.
    parts::meshObject(scene, "Bullseye", MeshShapes::cylinder(0.3f, 0.05f, 16),
                      parts::unlit({0.9f, 0.15f, 0.1f, 1.f}), {{0.f, 1.5f, -0.12f}, {90.f, 0.f, 0.f}}, false,
                      &t.transform());
    parts::meshObject(scene, "Post", MeshShapes::box({0.12f, 0.6f, 0.12f}),
                      parts::lit({0.35f, 0.25f, 0.15f, 1.f}), {{0.f, 0.3f, 0.f}}, false, &t.transform());
    auto& health = t.addComponent<DamageManager>();
    health.HP = 30;
    health.Effect = &explosionEffectTemplate(scene, "TargetBurst", 0.5f);
    t.addComponent<weaponkit::ScoreReward>().moneyReward = 5;
    t.addComponent<RangeTarget>();
    return t;
}

HeroTestRange addHeroTestRange(Scene& scene) {
    HeroTestRange out;
    staticBlock(scene, "RangeBackWall", {kHeroTestRangeX, 2.f, kHeroTestRangeZ + 7.f}, {16.f, 4.f, 0.6f},
                {0, 0, 0}, {0.5f, 0.45f, 0.4f, 1.f});
    // Loose crates the powers can pull and throw.
    for (int i = 0; i < 6; ++i) {
        // Steps of 2.4 put the crates at x = -23 to -11, with gaps of 1.6 between them. A height
        // of 0.4, half a crate, rests them on the ground.
        GameObject& crate = parts::object(
            scene, "Crate" + std::to_string(i),
            {{kHeroTestRangeX - 6.f + 2.4f * static_cast<float>(i), 0.4f, kHeroTestRangeZ - 5.f}});
        parts::box(crate, Vec3(0.8f));
        parts::meshObject(scene, "Box", MeshShapes::box(Vec3(0.8f)), parts::lit({0.6f, 0.42f, 0.2f, 1.f}), {},
                          false, &crate.transform());
        crate.addComponent<Rigidbody>().setMass(25.f);
    }
    out.target = &rangeTargetTemplate(scene);
    GameObject& spawnerObject =
        parts::object(scene, "EnemySpawner", {{kHeroTestRangeX, 0.f, kHeroTestRangeZ}});
    auto& spawner = spawnerObject.addComponent<EnemySpawner>();
    spawner.ObjectSpawn = out.target;
    spawner.ObjectCount = 5.f;
    spawner.Radiun = 5;
    spawner.RandomScale = false;  // full-size boards; the tests try the random scale
    out.spawner = &spawner;
    return out;
}

}  // namespace content
