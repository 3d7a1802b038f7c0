/*
 * Attaches to a finished hero what he needs to strike: combat scripts, two trigger spheres and a
 * limb trail. addHeroCombat creates the parts and passes the volumes on, the kick sphere to the
 * character and the run volume to HeroParts, so that other code can open and close them. The
 * volumes and the trail are children of the hero or of his leg and move with him. They start
 * closed, the kick by its collider, the run volume and the trail by their whole objects.
 */
#include "content/combat/HeroCombat.h"

#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroRig.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/CombatControls.h"
#include "game/combat/CombatScript.h"
#include "game/player/AttackTrailController.h"
#include "game/player/RunHitt.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/kickhit.h"

namespace content {

using namespace bm;

namespace {

constexpr float kKickReach = 0.9f;  // metres round the foot
constexpr float kRunReach = 0.6f;   // metres round a point at his chest, just ahead of him
const bm::Vec3 kRunVolumeAt{0.f, 1.1f, 0.45f};

// The sphere hangs from the right lower leg so that it swings with the kick. A rig without that
// bone gets it on the hero's own transform instead.
GameObject& kickVolume(Scene& scene, GameObject& hero) {
    GameObject& volume = scene.createGameObject("superkick");
    Transform* foot = findHeroBone(hero, "RightLowerLeg");
    volume.transform().setParent(foot ? foot : &hero.transform(), false);
    volume.transform().setLocalPosition({0.f, -0.4f, 0.f});
    auto& body = volume.addComponent<Rigidbody>();
    // Kinematic, so the body follows its parent transform and is not moved by gravity or contacts.
    body.setIsKinematic(true);
    auto& sphere = volume.addComponent<SphereCollider>();
    sphere.setRadius(kKickReach);
    sphere.setIsTrigger(true);
    // Only the collider is off here; the object stays active, so opening the kick means enabling
    // this collider, not activating the object.
    sphere.setEnabled(false);
    volume.addComponent<kickhit>();
    return volume;
}

// The run hit volume: a sphere ahead of his chest. The sprint switches it on and off (it is
// one of the things shown only while he sprints), so a walk never bowls anyone over.
GameObject& runVolume(Scene& scene, GameObject& hero) {
    GameObject& volume = scene.createGameObject("RunHitt");
    volume.transform().setParent(&hero.transform(), false);
    volume.transform().setLocalPosition(kRunVolumeAt);
    volume.addComponent<Rigidbody>().setIsKinematic(true);
    auto& sphere = volume.addComponent<SphereCollider>();
    // Around a centre 1.1 up and 0.45 ahead, a radius of 0.6 covers heights 0.5 to 1.7 and reaches
    // from 0.15 behind the hero's axis to 1.05 in front of it.
    sphere.setRadius(kRunReach);
    sphere.setIsTrigger(true);
    volume.addComponent<AudioSource>().playOnAwake = false;
    auto& hit = volume.addComponent<RunHitt>();
    hit.Owner = &hero;
    hit.deathSoundClips = {SoundSynth::footstep(2), SoundSynth::whoosh()};
    volume.setActive(false);
    return volume;
}

AttackTrailController& trails(Scene& scene, GameObject& hero) {
    auto& controller = hero.addComponent<AttackTrailController>();
    GameObject& trailObject = scene.createGameObject("AttackTrail");
    trailObject.transform().setParent(&hero.transform(), false);
    auto& trail = trailObject.addComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = 0.18f;
    trail.endWidth = 0.f;
    auto glow = parts::unlit({0.55f, 0.85f, 1.f, 0.7f});
    glow->blend = BlendMode::Additive;
    trail.materials = {glow};
    trailObject.setActive(false);
    controller.trail = &trail;
    controller.rightHand = findHeroBone(hero, "RightLowerArm");
    controller.leftHand = findHeroBone(hero, "LeftLowerArm");
    // The same bone that carries the kick volume.
    controller.rightFoot = findHeroBone(hero, "RightLowerLeg");
    controller.leftFoot = findHeroBone(hero, "LeftLowerLeg");
    // The order matters to whoever indexes controller.parts: 0 is the hand, 1 the right foot, 2
    // the left foot.
    for (const char* limb : {"HandSpark", "RightFootSpark", "LeftFootSpark"}) {
        GameObject& part = scene.createGameObject(limb);
        part.transform().setParent(&hero.transform(), false);
        part.setActive(false);
        controller.parts.emplace_back(&part);
    }
    return controller;
}

}  // namespace

// Expects hero.hero to be in a scene already and hero.character to be set, since both are
// dereferenced without a check.
void addHeroCombat(HeroParts& hero) {
    GameObject& h = *hero.hero;
    Scene& scene = *h.scene();
    auto& combat = h.addComponent<CombatScript>();
    combat.attackCooldown = 0.5f;
    combat.deathSoundClips = {SoundSynth::footstep(1), SoundSynth::footstep(3)};
    h.addComponent<CombatControls>();
    hero.character->superkick = &kickVolume(scene, h);
    hero.runVolume = &runVolume(scene, h);
    trails(scene, h);
}

}  // namespace content
