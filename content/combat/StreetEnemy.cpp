/*
 * Assembles street enemies and the gangs they belong to. addStreetGang creates the group's object,
 * has buildStreetEnemy make one enemy per position, turns each towards the centre and registers
 * its script with the EnemyManager. dressStreetEnemy does the actual assembly on an object that
 * already exists, so other callers can use it with their own colours. ringAround supplies
 * positions that suit addStreetGang.
 */
#include "content/combat/StreetEnemy.h"

#include "content/world/BlobShadow.h"

#include <cmath>
#include <string>

#include "content/combat/HitFlash.h"
#include "content/combat/StreetEnemyAnimator.h"
#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroRig.h"
#include "content/hero/MannequinSkin.h"
#include "content/hero/Ragdoll.h"
#include "content/world/HealthBar.h"
#include "content/world/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"

namespace content {

using namespace bm;

namespace {

// The gang's colours: red hoodies over dark trousers, a grey-green corpse.
const Vec4 kHoodie{0.72f, 0.12f, 0.1f, 1.f};
const Vec4 kTrousers{0.12f, 0.12f, 0.16f, 1.f};
const Vec4 kCharred{0.09f, 0.08f, 0.08f, 1.f};
const Vec4 kGlow{1.f, 0.85f, 0.2f, 1.f};

// The counter cue: a warm glow round the enemy's fists while it winds up.
ParticleSystem& counterGlow(Scene& scene, GameObject& enemy) {
    GameObject& glow = scene.createGameObject("CounterGlow");
    glow.transform().setParent(&enemy.transform(), false);
    glow.transform().setLocalPosition({0.f, kHeroHeight * 0.75f, 0.f});
    auto& p = glow.addComponent<ParticleSystem>();
    // The glow loops but does not start by itself; the enemy's script receives it as
    // counterParticle.
    p.playOnAwake = false;
    p.looping = true;
    p.rateOverTime = 40.f;
    p.startLifetime = 0.35f;
    p.startSpeed = 1.2f;
    p.startSize = 0.25f;
    p.coneAngle = 180.f;
    p.shapeRadius = 0.35f;
    p.fadeOut = true;
    p.startColor = kGlow;
    auto material = parts::unlit(kGlow);
    material->blend = BlendMode::Additive;
    p.setMaterial(material);
    return p;
}

}  // namespace

GameObject& buildStreetEnemy(Scene& scene, Vec3 position, int index) {
    GameObject& enemy = scene.createGameObject("StreetEnemy" + std::to_string(index));
    enemy.transform().setPosition(position);
    dressStreetEnemy(scene, enemy, kHoodie, kTrousers);
    return enemy;
}

// The order counts: the mannequin is built before it is skinned, and the skin's materials are set
// before their number is used for the charred set.
void dressStreetEnemy(Scene& scene, GameObject& enemy, Vec4 top, Vec4 legs) {
    addBlobShadow(enemy, 0.4f);
    enemy.setTag("Enemyfighter");
    auto& body = enemy.addComponent<CharacterController>();
    body.setHeight(kHeroHeight);
    body.setRadius(kHeroRadius);
    // A centre at half the height puts the bottom of the capsule at the object's origin, so the
    // enemy is placed by his feet.
    body.setCenter({0.f, kHeroHeight * 0.5f, 0.f});
    // The enemy keeps the height it was placed at (its script holds it there every frame), so
    // a step up would be undone at once: without one a move is a single sweep across instead
    // of three (up, across, down), which is most of what a circling gang costs.
    body.stepOffset = 0.f;
    enemy.addComponent<AudioSource>().playOnAwake = false;
    buildHeroMannequin(enemy);
    SkinnedMeshRenderer& skin = skinMannequin(enemy);
    skin.materials = {parts::lit(legs), parts::lit(top)};
    auto& animator = enemy.addComponent<Animator>();
    animator.applyRootMotion = false;  // the character controller moves it
    animator.setController(streetEnemyAnimator());

    auto& script = enemy.addComponent<EnemyScript>();
    script.damage = 20;
    script.deathSoundClips = {SoundSynth::whoosh()};
    script.counterParticle = &counterGlow(scene, enemy);

    auto& health = enemy.addComponent<DamageManager>();
    enemy.addComponent<HitFlash>();
    health.HP = 100;
    health.healthbar = &addHealthBar(enemy, kHeroHeight + 0.35f);
    health.blackcolour = true;
    // One charred material is shared by as many entries as the skin has slots, two here, so each
    // slot has a replacement.
    health.deadcfx = std::vector<std::shared_ptr<Material>>(skin.materials.size(), parts::lit(kCharred));
    // The lambda captures nothing and works on the object it is handed, so it keeps no reference
    // to `enemy`.
    health.makeRagdoll = [](GameObject& self) { addMannequinRagdoll(self); };
}

// Starts at +z and turns towards +x: a count of 4 and radius 2 give offsets (0, 2), (2, 0), (0,
// -2) and (-2, 0) in x and z. The angle stops one step short of the full turn, so the first place
// is not repeated. A count of 0 returns an empty list.
std::vector<Vec3> ringAround(Vec3 centre, float radius, int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(count) * 2.f * kPi;
        out.push_back(centre + Vec3(std::sin(a), 0.f, std::cos(a)) * radius);
    }
    return out;
}

// The enemies are not parented to the group's object, so switching that object off stops the
// manager but leaves them standing in view.
EnemyManager& addStreetGang(Scene& scene, const char* name, Vec3 centre, const std::vector<Vec3>& positions) {
    GameObject& groupObject = scene.createGameObject(name);
    groupObject.transform().setPosition(centre);
    auto& group = groupObject.addComponent<EnemyManager>();
    int index = 0;
    for (Vec3 at : positions) {
        GameObject& enemy = buildStreetEnemy(scene, at, index++);
        Vec3 facing = centre - at;
        // An enemy standing on the centre has no direction to face and keeps his rotation.
        // Otherwise yaw is measured from +z: one standing 2 m east has facing (-2, 0, 0), which
        // gives -90 degrees, west.
        if (glm::length(facing) > 1e-4f)
            enemy.transform().setEulerAngles({0.f, std::atan2(facing.x, facing.z) * kRad2Deg, 0.f});
        group.allEnemies.push_back({enemy.getComponent<EnemyScript>(), true});
    }
    return group;
}

}  // namespace content
