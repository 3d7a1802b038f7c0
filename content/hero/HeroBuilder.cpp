#include "content/hero/HeroBuilder.h"

#include "content/world/BlobShadow.h"

#include "content/combat/HeroCombat.h"
#include "content/hero/HeroAnimatorController.h"
#include "content/hero/HeroPunchBurst.h"
#include "content/hero/HeroRig.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/DamageManager.h"
#include "game/frontend/Rping_Event.h"
#include "game/player/HeroFallRescue.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

HeroParts buildHero(Scene& scene, Vec3 position) {
    HeroParts parts;
    GameObject& hero = scene.createGameObject("Hero");
    hero.setTag("Player");
    hero.transform().setPosition(position);
    parts.hero = &hero;

    auto& body = hero.addComponent<Rigidbody>();
    body.setMass(1.f);
    auto& capsule = hero.addComponent<CapsuleCollider>();
    capsule.setHeight(kHeroHeight);
    capsule.setRadius(kHeroRadius);
    capsule.setCenter({0.f, kHeroHeight * 0.5f, 0.f});
    // No friction: the hero moves by his animation, never by grip, and a frictionless body
    // slides off a ledge it is caught on instead of resting there beyond the ground probe.
    capsule.setMaterial({0.f, 0.f});
    // The reference of surface crawling; a trigger, so it neither collides nor blocks the
    // character's own casts. Crawling reads distGround = extent y - centre y from it: at -0.5
    // a hero who attaches to a surface is put 0.5 m off it, within the 1 m reach of his
    // surface probe, and the pull towards the surface brings him onto it.
    auto& feet = hero.addComponent<BoxCollider>();
    feet.setSize({0.5f, 0.8f, 0.5f});
    feet.setCenter({0.f, kHeroHeight * 0.5f, 0.f});
    feet.setIsTrigger(true);

    auto& animator = hero.addComponent<Animator>();
    animator.setController(makeHeroAnimatorController());
    auto& audio = hero.addComponent<AudioSource>();
    audio.playOnAwake = false;
    buildHeroMannequin(hero);
    addBlobShadow(hero, 0.45f);

    auto& c = hero.addComponent<ThirdPersonCharacter>();
    parts.character = &c;
    c.boxCollider = &feet;
    c.m_GroundCheckDistance = 0.3f;
    c.m_StepInterval = 0.3f;
    c.footsSoundActive = true;
    c.m_FootstepSounds = SoundSynth::footsteps(4);
    c.SwingSound = SoundSynth::whoosh();
    c.turnSpeed = 90.f;
    parts.health = &hero.addComponent<DamageManager>();
    hero.addComponent<Rping_Event>().Punch_parts = &heroPunchBurstTemplate(scene);
    // Every ground the game builds is at or above 0.
    hero.addComponent<HeroFallRescue>();

    // The rope runs from the right hand to an anchor above and ahead; it shows only while
    // swinging or zipping.
    GameObject& rope = scene.createGameObject("Rope");
    auto& line = rope.addComponent<LineRenderer>();
    line.setPositionCount(2);
    line.setWidth(0.04f);
    rope.setActive(false);
    parts.rope = &rope;
    c.Rope = &line;
    Transform* hand = hero.transform().find("Hips/Spine/RightUpperArm/RightLowerArm");
    GameObject& origin = scene.createGameObject("RefRopeOrigin");
    origin.transform().setParent(hand ? hand : &hero.transform(), false);
    origin.transform().setLocalPosition({0.f, -0.3f, 0.f});
    c.RefRopeOrigin = &origin.transform();
    GameObject& end = scene.createGameObject("RefRopeEnd");
    end.transform().setParent(&hero.transform(), false);
    end.transform().setLocalPosition({0.f, 12.f, 9.f});
    c.RefRopeEnd = &end.transform();

    // Camera rig: the pivot follows the hero; the offset object holds the on-foot camera
    // offset; the camera looks down at the hero.
    GameObject& pivot = scene.createGameObject("pivottt");
    pivot.transform().setPosition(position);
    GameObject& offset = scene.createGameObject("CamOffset");
    offset.transform().setParent(&pivot.transform(), false);
    offset.transform().setLocalPosition({0.f, 3.8f, -1.f});
    GameObject& cam = scene.createGameObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setParent(&offset.transform(), false);
    cam.transform().setLocalPosition({0.f, 0.f, -4.f});
    cam.transform().setLocalEulerAngles({20.f, 0.f, 0.f});
    cam.addComponent<Camera>().fieldOfView = 45.f;
    c.pivottt = &pivot;
    c.Cam = &cam;
    c.camCrawler = &pivot;
    parts.cameraPivot = &pivot;
    addHeroCombat(parts);
    return parts;
}

}  // namespace content
