/*
 * Fills the training yard with things to fight and wreck, and the manager that serves them. The
 * dummy and the car are built by functions usable on their own; each gets a DamageManager with its
 * health and the charred materials for its death. addHeroTestYard then adds what only the yard
 * has: the game manager with its failure panel, the car's explosion, the gang and the hero's
 * health slider. The manager is handed the hero, so the hero must be built first.
 */
#include "content/scenes/HeroTestYard.h"

#include "content/combat/FightTrigger.h"
#include "content/combat/HitFlash.h"
#include "content/combat/StreetEnemy.h"
#include "content/hero/HeroRig.h"
#include "content/hero/MannequinSkin.h"
#include "content/hero/Ragdoll.h"
#include "content/ui/UiKit.h"
#include "content/world/Explosion.h"
#include "content/world/GameLayers.h"
#include "content/world/HealthBar.h"
#include "content/world/SceneParts.h"
#include "content/world/WorldPickups.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/PauseHold.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/CarComponents.h"
#include "game/world/Korvath_MyGameManager.h"
#include "kits/weapons/PoolSystem.h"

namespace content {

using namespace bm;

namespace {

const Vec4 kStraw{0.82f, 0.7f, 0.42f, 1.f};
const Vec4 kSacking{0.45f, 0.32f, 0.2f, 1.f};
const Vec4 kCharred{0.09f, 0.08f, 0.08f, 1.f};
// Width, height and length along x, y and z; the collision box and the drawn body both use it.
const Vec3 kCarSize{1.9f, 1.45f, 4.4f};

// Shown by the game manager when the hero dies here: the yard starts over.
GameObject& failurePanel(Scene& scene) {
    GameObject& canvas = ui::canvas(scene, "YardPanels", 10);
    GameObject& panel = ui::fillImage(canvas, "failpanel", {0.f, 0.f, 0.f, 0.55f}).gameObject();
    ui::label(panel, "Title", "YOU DIED", 54, {{0.5f, 0.5f}, {0.f, 60.f}, {680.f, 80.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    // Retry loads the whole scene again by name, so nothing in the yard has to be reset by hand.
    ui::button(panel, "Restart", "RETRY", {{0.5f, 0.5f}, {0.f, -60.f}, {220.f, 70.f}},
               [] { SceneManager::load("HeroTest"); });
    panel.addComponent<PauseHold>();  // the game stands still behind it
    panel.setActive(false);
    return panel;
}

// Makes a list of count entries that all point to one material, so changing that material changes
// every slot. A count of zero gives an empty list.
std::vector<std::shared_ptr<Material>> charred(size_t count) {
    return std::vector<std::shared_ptr<Material>>(count, parts::lit(kCharred));
}

}  // namespace

GameObject& buildTrainingDummy(Scene& scene, Vec3 position) {
    GameObject& dummy = scene.createGameObject("TrainingDummy");
    dummy.setTag("Enemyfighter");
    // The yaw below follows from this position. At (4, 0, 4) atan2 gives 45 degrees, and adding
    // 180 makes 225, which looks back along (-1, 0, -1) to the origin. At the origin itself it is
    // simply 180.
    dummy.transform().setPosition(position);
    // Facing the hero's start.
    dummy.transform().setEulerAngles({0.f, 180.f + std::atan2(position.x, position.z) * kRad2Deg, 0.f});
    auto& body = dummy.addComponent<CharacterController>();
    body.setHeight(kHeroHeight);
    body.setRadius(kHeroRadius);
    // The capsule is centred half its height up, so its bottom is at the dummy's origin and the
    // dummy stands on the ground.
    body.setCenter({0.f, kHeroHeight * 0.5f, 0.f});
    dummy.addComponent<AudioSource>().playOnAwake = false;
    // The mannequin comes first, since the skin and the ragdoll are both put on the body it
    // creates.
    buildHeroMannequin(dummy);
    SkinnedMeshRenderer& skin = skinMannequin(dummy);
    skin.materials = {parts::lit(kSacking), parts::lit(kStraw)};
    addMannequinRagdoll(dummy);
    auto& health = dummy.addComponent<DamageManager>();
    dummy.addComponent<HitFlash>();
    health.HP = 100;
    health.healthbar = &addHealthBar(dummy, kHeroHeight + 0.35f);
    health.blackcolour = true;
    // Sized from the skin's own list, two entries here, so each slot has a charred partner. This
    // has to stay after the materials are set.
    health.deadcfx = charred(skin.materials.size());
    return dummy;
}

GameObject& buildParkedCar(Scene& scene, Vec3 position) {
    GameObject& car = parts::object(scene, "ParkedCar", {position});
    car.setTag("Vehicle");
    car.setLayer(layers::Vehicle);
    auto& body = car.addComponent<Rigidbody>();
    body.setMass(1300.f);
    // Lifted by half the height, so the car's origin lies at ground level between the wheels.
    parts::box(car, kCarSize, Vec3(0.f, kCarSize.y * 0.5f, 0.f));
    auto& shell = parts::meshObject(scene, "Body", MeshShapes::carBody(kCarSize),
                                    parts::lit({0.2f, 0.45f, 0.8f, 1.f}), {}, false, &car.transform());
    // The second material slot. It must be added before the charred list is sized from
    // shell.materials further down, or that list would be one short.
    shell.materials.push_back(parts::lit({0.15f, 0.2f, 0.25f, 1.f}));
    // Parked with the engine off: nobody drives it. The vehicle kit makes it a car to drive.
    car.addComponent<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
    car.addComponent<CarComponents>();
    // One run into it at a sprint (the run hit volume's 20) makes it a wreck.
    auto& health = car.addComponent<DamageManager>();
    health.HP = 20;
    health.deadcfx = charred(shell.materials.size());
    return car;
}

HeroTestYard addHeroTestYard(Scene& scene, HeroParts& hero, GameObject& controlsCanvas) {
    // addHeroTestPlayArea has already made this call when the full scene is built, so defining the
    // layers has to be repeatable.
    layers::defineGameLayers();
    HeroTestYard out;
    GameObject& managerObject = scene.createGameObject("Korvath_MyGameManager");
    managerObject.addComponent<AudioSource>().playOnAwake = false;
    auto& gm = managerObject.addComponent<Korvath_MyGameManager>();
    out.manager = &managerObject;
    gm.Hero_Player = hero.hero;
    gm.SpawnProp = buildDropPickups(scene);
    gm.mysound = {SoundSynth::coinChime(), SoundSynth::uiBeep(), SoundSynth::explosion()};
    // The panel is already switched off when it is handed over; the manager decides when it shows.
    gm.failpanel = &failurePanel(scene);
    scene.createGameObject("PoolSystem").addComponent<weaponkit::PoolSystem>();

    GameObject& dummy = buildTrainingDummy(scene, kHeroTestDummy);
    out.dummy = &dummy;
    GameObject& car = buildParkedCar(scene, kHeroTestCar);
    // The lookup cannot fail, as buildParkedCar has just added the component. The blast is set
    // here and not there, so other callers of buildParkedCar have to attach their own.
    car.getComponent<DamageManager>()->Effect = &vehicleExplosionTemplate(scene);
    out.car = &car;

    // A gang of three to practise the combo and the counter on.
    holdUntilHeroNear(addStreetGang(scene, "YardGang", kHeroTestGang, ringAround(kHeroTestGang, 3.f, 3)),
                      5.f);
    // The slider sits on the controls' canvas, not the yard's panel canvas, and the hero's health
    // component keeps the pointer to it.
    hero.health->healthbar = &addHeroHealthSlider(controlsCanvas).gameObject();
    return out;
}

}  // namespace content
