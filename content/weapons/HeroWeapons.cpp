/*
 * Equips the hero with a laser, a gun, a vehicle missile and a rocket launcher, plus the black
 * hole, the rock portal and the car he can summon. armHero first makes the gauges and the shot and
 * effect templates, because the launchers refer to them, then the launchers, and finally hands
 * everything to the WeaponController. Pieces used only at times are created once and kept inactive
 * until needed. The fire buttons may be missing, in which case their covers and the hand grips are
 * left out.
 */
#include "content/weapons/HeroWeapons.h"

#include <memory>
#include <string>

#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroIcons.h"
#include "content/hero/HeroRig.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/HeroGunRack.h"
#include "content/weapons/WeaponEffects.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureScroll.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FreeLookCam.h"
#include "game/player/IKHandler.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/GunRack.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weapons.h"
#include "kits/touch/ButtonShortcut.h"
#include "kits/weapons/BeamLauncher.h"
#include "kits/weapons/ForceField.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/PooledEffect.h"
#include "kits/weapons/ProjectileLauncher.h"

namespace content {

using namespace bm;

namespace {

// Launchers sit at the hero's chest, a little to the right and in front of him, so a shot
// leaves clear of his own body.
const Vec3 kChestMuzzle{0.22f, 1.35f, 0.55f};
const Vec4 kGunMetal{0.12f, 0.12f, 0.14f, 1.f};
const Vec4 kLaserRed{1.f, 0.2f, 0.15f, 1.f};
const Vec4 kVoid{0.03f, 0.f, 0.06f, 1.f};
const Vec4 kVoidGlow{0.6f, 0.25f, 1.f, 1.f};
const Vec4 kStone{0.45f, 0.38f, 0.3f, 1.f};

// Makes the object a launcher component is put on. As a child of the hero it moves and turns with
// him, and its audio source stays silent until something plays it.
GameObject& launcherObject(Scene& scene, GameObject& hero, const char* name, Vec3 at) {
    GameObject& o = parts::object(scene, name, {at}, &hero.transform());
    auto& source = o.addComponent<AudioSource>();
    source.playOnAwake = false;
    return o;
}

// Sets only what the gun, missile and rocket launchers have in common. The caller adds the sound,
// scatter and seeking. The shot and flash are kept by address, so pass templates that live as long
// as the launcher.
weaponkit::ProjectileLauncher& projectileLauncher(GameObject& o, GameObject& shot, GameObject& flash,
                                                  float rate) {
    auto& l = o.addComponent<weaponkit::ProjectileLauncher>();
    l.projectile = &shot;
    l.muzzleFlash = &flash;
    l.fireRate = rate;
    return l;
}

// Dark and bright bands across the beam; the scroll makes them crackle along it.
std::shared_ptr<Texture> beamNoise() {
    constexpr int w = 64, h = 8;
    auto t = std::make_shared<Texture>(w, h);
    // The fixed seed gives the same bands on every run.
    Rng noise(17);
    for (int x = 0; x < w; ++x) {
        const float band = 0.55f + 0.45f * noise.value();
        for (int y = 0; y < h; ++y) {
            // Fades the beam from its middle to its long edges. Of the 8 rows, the outermost get
            // an edge value of 0.125 and a brightness factor of 0.475, while the middle two get
            // 0.875 and 0.925.
            const float edge = 1.f - std::abs((static_cast<float>(y) + 0.5f) / h * 2.f - 1.f);
            t->setPixel(x, y, Vec4(Vec3(band * (0.4f + 0.6f * edge)), 1.f));
        }
    }
    t->touch();
    t->name = "beam_noise";
    return t;
}

// Common set-up for the laser's hit, the black hole's swirl and the portal's dust. The material is
// plain white and the tint comes from the start colour. It doesn't play by itself; callers that
// want that switch it on afterwards, along with any change of speed or lifetime.
ParticleSystem& sparks(GameObject& o, Vec4 colour, float rate, float size) {
    auto& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.rateOverTime = rate;
    p.startLifetime = 0.3f;
    p.startSpeed = 3.f;
    p.startSize = size;
    p.coneAngle = 180.f;
    p.fadeOut = true;
    p.startColor = colour;
    auto glow = parts::unlit(Vec4(1.f));
    glow->blend = BlendMode::Additive;
    p.setMaterial(glow);
    return p;
}

// A gauge on the controls with its two refill offers, hidden until it runs dry.
struct Gauge {
    GameObject* fill = nullptr;
    std::vector<Ref<GameObject>> offers;
};

// Builds one row of the weapon gauges. Rows are 24 apart, so row 0 has its top at -142 and row 3
// at -214. The name is also the stem for the label, the frame and the two offer buttons, so it has
// to differ from row to row.
Gauge gauge(GameObject& canvas, const char* name, const char* caption, int row, Vec4 colour,
            const char* rewardType) {
    // Top right, under the pause button (a place's position is its corner on the anchor: here
    // the top right one); the bars and labels take no touches.
    const float y = -142.f - static_cast<float>(row) * 24.f;
    ui::label(canvas, std::string(name) + "Label", caption, 12, {{1.f, 1.f}, {-168.f, y + 3.f}, {70.f, 20.f}},
              TextAnchor::MiddleRight)
        .raycastTarget = false;
    ui::image(canvas, std::string(name) + "Frame", {{1.f, 1.f}, {-20.f, y}, {140.f, 14.f}}, ui::kPanel)
        .raycastTarget = false;
    // The bar is inset by 3 on every side of its 140 by 14 frame, which leaves 134 by 8.
    Image& fill = ui::image(canvas, name, {{1.f, 1.f}, {-23.f, y - 3.f}, {134.f, 8.f}}, colour);
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    Gauge out;
    out.fill = &fill.gameObject();
    // The refill is the rewarded video of `rewardType`: it fills the gauge and hides both offers.
    // One beside the label, one over the empty bar itself (left of the label lies the mini-map).
    const char* suffixes[] = {"_adbtn", "_adbtn1"};
    const ui::Place places[] = {{{1.f, 1.f}, {-244.f, y}, {58.f, 22.f}},
                                {{1.f, 1.f}, {-20.f, y + 4.f}, {140.f, 22.f}}};
    // The order matters to users of the list: the first offer is the one beside the label, which
    // the laser picks with front().
    for (int i = 0; i < 2; ++i) {
        GameObject& b = ui::button(canvas, std::string(name) + suffixes[i], i == 0 ? "REFILL" : "AD",
                                   places[i], rewardedOffer(rewardType), ui::kAccent)
                            .gameObject();
        b.setActive(false);
        out.offers.emplace_back(&b);
    }
    return out;
}

// The ad cover of a fire button: a round "AD" badge over the whole button, so neither a finger
// nor the button's key reaches the button under it until its rewarded video gives the power
// back. Tapping the cover (or pressing the covered button's key, `offerControl`) takes the offer.
// Hidden; the weapon controller shows it when the power runs out.
Ref<GameObject> adCover(const weapons* buttons, const char* button, const char* name, const char* rewardType,
                        const char* offerControl) {
    // Without the buttons component there is nothing to cover, and the caller gets an empty
    // reference. The same is returned, with a warning, when no button has the wanted name.
    if (!buttons) return {};
    for (const Ref<GameObject>& b : buttons->firebuttons) {
        // Empty entries in the list are skipped, and the first button with the right name gets the
        // cover.
        if (!b || b->name() != button) continue;
        Button& offer = ui::button(*b, name, "AD", {{0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}},
                                   rewardedOffer(rewardType), ui::kAccent);
        GameObject& cover = offer.gameObject();
        // The cover is a child of the button, and stretching it to its parent replaces the 90 by
        // 90 size given above, so it fits whatever size the button has.
        cover.getComponent<RectTransform>()->stretch();
        if (auto* badge = cover.getComponent<Image>()) badge->sprite = controlBacking();
        cover.addComponent<touch::ButtonShortcut>().control = offerControl;
        cover.setActive(false);
        return &cover;
    }
    Log::warning(std::string("Hero controls: no \"") + button + "\" button for its ad cover");
    return {};
}

// Builds the laser from two cooperating parts: the BeamLauncher on the launcher object, and a
// child that draws the beam and holds the EGA_LaserNew which ties it to the camera, the gauge and
// the hero. The gauge must already exist, because its fill and first offer are wired in here.
GameObject& laserLauncher(Scene& scene, GameObject& hero, FreeLookCam& rig, const Gauge& laserGauge) {
    GameObject& o = launcherObject(scene, hero, "LaserLauncher", {0.f, 1.45f, 0.35f});
    auto& source = *o.getComponent<AudioSource>();
    source.clip = SoundSynth::laserHum();
    source.loop = true;
    source.playOnAwake = true;
    source.setEnabled(false);  // the beam switches it on while it has a target
    auto& beam = o.addComponent<weaponkit::BeamLauncher>();
    // The beam's reach and its lock range are the same constant, so it never locks on to something
    // it can't reach.
    beam.range = EGA_LaserNew::kUnlockedLength;
    beam.damage = 4;
    beam.fireRate = 0.1f;
    beam.seeker = true;
    beam.lockRange = EGA_LaserNew::kUnlockedLength;
    beam.lockAngle = 25.f;
    // The mask is every layer except the player's and the pickups', so neither the hero himself
    // nor an item lying in the way stops the beam.
    beam.hitMask = ~((1 << layers::Player) | (1 << layers::Pickup));
    beam.hitEffect = &explosionEffectTemplate(scene, "LaserSpark", 0.12f);

    GameObject& ray = parts::object(scene, "LaserBeam", {}, &o.transform());
    auto& line = ray.addComponent<LineRenderer>();
    line.setWidth(0.12f);
    line.setColor(kLaserRed);
    line.textureMode = LineTextureMode::Tile;
    auto material = parts::unlit(kLaserRed);
    material->blend = BlendMode::Additive;
    material->setMainTexture(beamNoise());
    line.setMaterial(material);
    // The line starts hidden, so no stray beam is drawn before the laser first fires.
    line.setEnabled(false);
    // The noise varies along the texture's x axis, which runs along the beam, so only x is
    // scrolled.
    ray.addComponent<TextureScroll>().speed = {-6.f, 0.f};
    // The hit sparks have no parent, since they belong at the point struck and would otherwise be
    // dragged along as the hero moves.
    GameObject& hit = parts::object(scene, "LaserHit", {}, nullptr);
    sparks(hit, kLaserRed, 60.f, 0.2f);
    auto& laser = ray.addComponent<EGA_LaserNew>();
    laser.Owner = &hero;
    laser.cameralser = &rig;
    laser.laserfill = laserGauge.fill->getComponent<Image>();
    laser.laser_adbtn = laserGauge.offers.front();
    laser.laserweapon = &beam;
    laser.head = &o.transform();
    laser.HitEffect = &hit;
    laser.HitOffset = 0.1f;
    laser.MaxLength = 30.f;
    laser.Explosion = &explosionEffectTemplate(scene, "LaserBurst", 0.2f);
    return o;
}

// The black hole: a dark core in a violet swirl that draws in every loose body within 9 m and
// wears down what it holds. The rock portal: a ring of stones bursting from the ground that
// throws everything near it into the air.
GameObject& blackHole(Scene& scene, GameObject& hero) {
    // The object stays inactive until the power is used. Core, rim and swirl all lie 1.5 above its
    // origin, so it can be placed directly on the ground.
    GameObject& o = parts::object(scene, "blackhole", {});
    parts::meshObject(scene, "Core", MeshShapes::sphere(0.9f, 16, 12), parts::unlit(kVoid),
                      {{0.f, 1.5f, 0.f}}, false, &o.transform());
    // Scaling the glow to 0.35 keeps the additive disc from washing out the dark core it
    // surrounds.
    auto rim = parts::unlit(kVoidGlow * 0.35f);
    rim->blend = BlendMode::Additive;
    parts::meshObject(scene, "Rim", MeshShapes::cylinder(2.f, 0.04f, 32), rim,
                      {{0.f, 1.5f, 0.f}, {80.f, 0.f, 0.f}}, false, &o.transform());
    GameObject& swirl = parts::object(scene, "Swirl", {{0.f, 1.5f, 0.f}}, &o.transform());
    ParticleSystem& p = sparks(swirl, kVoidGlow, 260.f, 0.3f);
    p.playOnAwake = true;
    // Particles start up to 3 from the centre and travel 2.5 inwards during their 1 second of
    // life, so they fade near the core instead of shooting out on the far side. Change radius,
    // speed and lifetime together.
    p.shapeRadius = 3.f;
    p.startSpeed = -2.5f;  // inwards
    p.startLifetime = 1.f;
    // A positive pull draws bodies in, and the small lift takes them off the ground. The owner is
    // passed so that the field knows whose it is.
    auto& field = o.addComponent<weaponkit::ForceField>();
    field.Owner = &hero;
    field.radius = 9.f;
    field.pull = 40.f;
    field.lift = 6.f;
    field.Damage = 12;
    field.targetTags = heroTargetTags();
    o.setActive(false);
    return o;
}

// Returns the whole portal and gives the group of stones back through rocksOut, because the
// controller holds on to both separately.
GameObject& rockPortal(Scene& scene, GameObject& hero, GameObject*& rocksOut) {
    GameObject& o = parts::object(scene, "portalrocks", {});
    GameObject& dust = parts::object(scene, "Dust", {}, &o.transform());
    ParticleSystem& p = sparks(dust, kStone, 80.f, 0.5f);
    p.playOnAwake = true;
    p.coneAngle = 30.f;
    p.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});  // up out of the ground
    p.startSpeed = 6.f;
    p.startLifetime = 0.8f;
    p.gravityModifier = 1.f;
    GameObject& rocks = parts::object(scene, "rocks", {}, &o.transform());
    // Six stones stand 60 degrees apart on a circle of radius 2.2; the second, for instance, is at
    // x 1.91 and z 1.1. The remainder by 3 varies them: heights go 1.1, 1.3, 1.5 and tilts 0, 12,
    // 24 degrees, then repeat.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) / 6.f * 2.f * kPi;
        parts::meshObject(scene, "Rock", MeshShapes::box(Vec3(0.7f, 1.1f + 0.2f * (i % 3), 0.6f)),
                          parts::lit(kStone),
                          {{std::sin(a) * 2.2f, 0.4f, std::cos(a) * 2.2f}, {12.f * (i % 3), 30.f * i, 8.f}},
                          false, &rocks.transform());
    }
    auto& field = o.addComponent<weaponkit::ForceField>();
    field.Owner = &hero;
    field.radius = 6.f;
    // The sign is the opposite of the black hole's: a negative pull pushes bodies away, and a lift
    // of 45 against its 6 throws them upwards.
    field.pull = -25.f;
    field.lift = 45.f;
    field.Damage = 20;
    field.targetTags = heroTargetTags();
    o.setActive(false);
    rocksOut = &rocks;
    return o;
}

// A template for the burst at a summoned car. Turning it by -90 degrees about x points the cone
// upwards, and the pooled effect lets copies be used again rather than made anew each time.
GameObject& summonSparkle(Scene& scene) {
    GameObject& t = scene.createTemplate("CarParticle");
    ParticleSystem& p = particleBurst(t, 50, 4.f, 1.f, 0.3f, {0.4f, 0.9f, 1.f, 1.f});
    p.coneAngle = 30.f;
    p.shapeRadius = 1.5f;
    t.transform().setEulerAngles({-90.f, 0.f, 0.f});
    auto& pooled = t.addComponent<weaponkit::PooledEffect>();
    pooled.lifeTime = 1.2f;
    pooled.poolLimit = 8;
    return t;
}

// The grip points of every slot (gun, vehicle missile, rocket), on the launchers' models.
void grips(Scene& scene, weapons& buttons, const std::vector<GameObject*>& launchers) {
    // Both hand lists are emptied and refilled in the launchers' order, so the same index finds
    // the right grip, the left grip and the launcher they belong to.
    buttons.rhand.clear();
    buttons.lhand.clear();
    for (GameObject* l : launchers) {
        buttons.rhand.emplace_back(
            &parts::object(scene, "RightGrip", {{0.f, -0.05f, -0.05f}}, &l->transform()));
        buttons.lhand.emplace_back(
            &parts::object(scene, "LeftGrip", {{-0.15f, -0.05f, 0.2f}}, &l->transform()));
        buttons.guns.emplace_back(l);
    }
}

}  // namespace

// One list for the controller, the black hole and the portal, so a tag added here makes its
// objects targets for all three.
const std::vector<std::string>& heroTargetTags() {
    static const std::vector<std::string> tags{"Enemy", "Enemyfighter", "Human", "Vehicle", "Police"};
    return tags;
}

// Expects hero.hero to be set, as it is used without a test. Components the hero already has are
// reused, and missing ones are added. The returned pointers refer to objects that the scene holds,
// not the caller.
HeroArsenal armHero(Scene& scene, HeroParts& hero, GameObject& controls, FreeLookCam& rig) {
    GameObject& h = *hero.hero;
    // The launchers share one pool, so a second is not made when the scene already has one.
    if (!findObjectOfType<weaponkit::PoolSystem>())
        scene.createGameObject("PoolSystem").addComponent<weaponkit::PoolSystem>();
    auto* controller = h.getComponent<WeaponController>();
    if (!controller) controller = &h.addComponent<WeaponController>();
    if (!h.getComponent<IKHandler>()) h.addComponent<IKHandler>().animator = h.getComponent<Animator>();
    // May be null, which the covers, the button count and the grips below each allow for.
    auto* buttons = h.getComponent<weapons>();

    // Row by row under the sprint meter: the gauges of the four weapons.
    const Gauge laserGauge = gauge(controls, "LaserFill", "LASER", 0, {1.f, 0.3f, 0.2f, 1.f}, "Laserr");
    const Gauge bulletGauge = gauge(controls, "BulletFill", "GUN", 1, {1.f, 0.85f, 0.3f, 1.f}, "Bullets");
    const Gauge carGauge = gauge(controls, "CarMissilefill", "CAR", 2, {0.4f, 0.9f, 1.f, 1.f}, "CarMissile");
    const Gauge rocketGauge = gauge(controls, "MissileFill", "ROCKET", 3, {1.f, 0.5f, 0.1f, 1.f}, "Missile");

    GameObject& spark = explosionEffectTemplate(scene, "BulletSpark", 0.15f);
    GameObject& blast = explosionEffectTemplate(scene, "RocketExplosion", 1.f);
    // The seated missile and the rocket: seeking shells that burst with area damage and a push
    // (name, speed, damage, blast radius and damage, push, turn rate, tracer length and width).
    const auto shell = [&](ProjectileLook look) -> GameObject& {
        // The look is taken by value, so the shared blast is added to a copy and both shells burst
        // in the same way.
        look.explosion = &blast;
        return projectileTemplate(scene, look);
    };
    GameObject& missile =
        shell({"CarMissile", 70.f, 40, 3.f, 30, 1500.f, 90.f, 1.6f, 0.14f, {0.5f, 0.9f, 1.f, 1.f}});
    GameObject& rocket =
        shell({"Rocket", 55.f, 60, 5.f, 40, 2500.f, 60.f, 1.8f, 0.18f, {1.f, 0.55f, 0.15f, 1.f}});
    GameObject& gunFlash = muzzleFlashTemplate(scene, "GunFlash", {1.f, 0.8f, 0.35f, 1.f}, 1.f);
    GameObject& bigFlash = muzzleFlashTemplate(scene, "RocketFlash", {1.f, 0.6f, 0.2f, 1.f}, 2.f);

    GameObject& laser = laserLauncher(scene, h, rig, laserGauge);
    GameObject& gun = launcherObject(scene, h, "GunLauncher", kChestMuzzle);
    GunRack& shopGuns = rackShopGuns(scene, gun, spark);
    // The rack has to be filled before this line, since the launcher starts with its first gun's
    // shot. The rate of 0.12 and the spread of 0.8 below repeat that gun's row in the rack's
    // table, so change them together.
    auto& gunLauncher = projectileLauncher(gun, *shopGuns.guns.front().projectile, gunFlash, 0.12f);
    gunLauncher.fireSound = SoundSynth::gunshot();
    gunLauncher.spread = 0.8f;
    // The muzzle is 3.2 ahead because he fires this one seated: the summoned sports car reaches
    // 2.2 from its middle, and the shot must start beyond its nose.
    GameObject& carMissile = launcherObject(scene, h, "CarMissileLauncher", {0.f, 1.6f, 3.2f});
    auto& carLauncher = projectileLauncher(carMissile, missile, bigFlash, 0.5f);
    carLauncher.fireSound = SoundSynth::whoosh();
    carLauncher.seeker = true;
    carLauncher.lockRange = 80.f;
    carLauncher.lockAngle = 20.f;
    GameObject& rocketObject = launcherObject(scene, h, "RocketLauncher", {0.25f, 1.55f, 0.3f});
    parts::meshObject(scene, "Tube", rocketTubeMesh(), parts::lit(kGunMetal), {{0.f, 0.f, 0.f}}, false,
                      &rocketObject.transform());
    auto& rocketLauncher = projectileLauncher(rocketObject, rocket, bigFlash, 0.8f);
    rocketLauncher.fireSound = SoundSynth::whoosh();
    rocketLauncher.seeker = true;
    rocketLauncher.lockRange = 90.f;
    rocketLauncher.lockAngle = 15.f;
    // Seeking ignores the player's and the ragdolls' layers, so shells don't turn towards the hero
    // or towards bodies already down. The laser is absent because it has its own hit mask.
    for (weaponkit::Launcher* l :
         {static_cast<weaponkit::Launcher*>(&gunLauncher), static_cast<weaponkit::Launcher*>(&carLauncher),
          static_cast<weaponkit::Launcher*>(&rocketLauncher)})
        l->lockMask = ~((1 << layers::Player) | (1 << layers::Ragdoll));
    // The position in this list is the weapon's number: laser, gun, vehicle missile, rocket, the
    // same order as the gauge rows.
    controller->WeaponLists = {laser.getComponent<weaponkit::Launcher>(), &gunLauncher, &carLauncher,
                               &rocketLauncher};
    controller->TargetTag = heroTargetTags();
    controller->totalguns = 1;
    controller->cam = hero.character ? hero.character->Cam : Ref<GameObject>();
    controller->charanim = h.getComponent<Animator>();
    controller->weaponz = buttons;
    controller->heavypunch_adbtn = adCover(buttons, "Punch", "heavypunch_adbtn", "HeavyPunch", "PunchOffer");
    controller->carsspawn_adbtn =
        adCover(buttons, "carspawn", "carsspawn_adbtn", "CarSpawwn", "carspawnOffer");
    controller->totalbtn = buttons ? buttons->buttonCount() : 0;
    controller->targetstoattack = ~((1 << layers::Player) | (1 << layers::Ragdoll) | (1 << layers::Pickup));
    // Three gauges go to the controller; the laser's is missing here because laserLauncher gave it
    // to the laser itself.
    controller->BulletFill = bulletGauge.fill;
    controller->CarMissilefill = carGauge.fill;
    controller->MissileFill = rocketGauge.fill;
    controller->bulletadbtn = bulletGauge.offers;
    controller->carmissileadbtn = carGauge.offers;
    controller->missileadbtn = rocketGauge.offers;
    controller->CarParticle = &summonSparkle(scene);
    // Built as a template, so this car is not one to drive itself but the pattern for summoned
    // copies.
    controller->playercar = &buildVehicle(scene, VehicleModel::SportsCar, "PlayerCar",
                                          {.paint = {0.1f, 0.5f, 0.95f, 1.f}, .asTemplate = true});
    controller->blackhole = &blackHole(scene, h);
    GameObject* rocks = nullptr;
    controller->portalrocks = &rockPortal(scene, h, rocks);
    // Valid only after the rockPortal call above, which writes the pointer.
    controller->rocks = rocks;
    // The laser gets no grips, so the hand lists start with the gun.
    if (buttons) grips(scene, *buttons, {&gun, &carMissile, &rocketObject});
    // Comes last, once the weapon list is filled, so the hero starts with his launchers switched
    // off.
    controller->deactivateLaunchers();

    HeroArsenal out;
    out.controller = controller;
    // Only the gun and the rocket launcher are listed for aiming; the vehicle missile is fired
    // from a seat.
    out.aimGuns = {&gun, &rocketObject};
    out.laserGauge = laserGauge.fill;
    out.blackhole = controller->blackhole.get();
    out.portal = controller->portalrocks.get();
    return out;
}

}  // namespace content
