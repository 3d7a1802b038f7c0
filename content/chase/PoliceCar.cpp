#include "content/chase/PoliceCar.h"

#include "content/combat/StreetEnemy.h"
#include "content/vehicles/VehicleShells.h"
#include "content/weapons/ShooterEnemy.h"
#include "content/world/GameLayers.h"
#include "content/world/MapMarkers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/PoliceLightBar.h"
#include "game/chase/RamDamage.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyScript.h"

namespace content {

using namespace bm;

namespace {

const Vec4 kPaint{0.93f, 0.94f, 0.96f, 1.f};
const Vec4 kShirt{0.12f, 0.2f, 0.42f, 1.f};
const Vec4 kUniformTrousers{0.06f, 0.08f, 0.16f, 1.f};
const Vec4 kCharred{0.09f, 0.08f, 0.08f, 1.f};

// The chase car's tuning for these streets: it stands 10 m from the hero, drops its men once
// it has been within 14 m for 5 s, and looks 8 m ahead for buildings (its feelers start at the
// car's middle, so 3 m would barely reach past its bonnet).
constexpr float kStandOff = 10.f;
constexpr float kShooterRange = 14.f;
constexpr float kFeelerLength = 8.f;
constexpr float kFeelerSpread = 2.f;
constexpr int kHealth = 100;

MeshRenderer* rendererNamed(Transform& t, const char* name) {
    if (t.gameObject().name() == name) return t.gameObject().getComponent<MeshRenderer>();
    for (Transform* child : t.children())
        if (MeshRenderer* r = rendererNamed(*child, name)) return r;
    return nullptr;
}

}  // namespace

GameObject& buildPoliceShooterTemplate(Scene& scene) {
    GameObject& officer = scene.createTemplate("PoliceShooter");
    dressStreetEnemy(scene, officer, kShirt, kUniformTrousers);
    auto* script = officer.getComponent<EnemyScript>();
    script->shooter = true;
    script->chaseshooter = true;  // no fight group: the car brings him
    // The second is the cry when his car blows up under him.
    script->deathSoundClips = {SoundSynth::whoosh(), SoundSynth::uiBeep()};
    armWithPistol(officer, shooterGunLook(scene), "Player");
    return officer;
}

ECCCar_Miami& dressChaseCar(Scene& scene, GameObject& car, VehicleModel model, Vec4 paint) {
    car.setTag("Vehicle");
    car.setLayer(layers::Vehicle);
    const vehicleparts::Dims d = vehicleparts::dimsOf(model);
    auto& body = car.addComponent<Rigidbody>();
    body.setMass(1350.f);
    body.setIsKinematic(true);  // the chase car drives it; a wreck falls free
    // Down to the feelers' height, so the other chase cars' feelers meet it.
    parts::box(car, Vec3(d.width, d.height - 0.1f, d.length),
               Vec3(0.f, 0.1f + (d.height - 0.1f) * 0.5f, 0.f));
    GameObject& base = parts::object(scene, "Base", {}, &car.transform());
    GameObject& chassis = parts::object(scene, "Chassis", {}, &base.transform());
    const vehicleparts::Shell shell = vehicleparts::buildShell(scene, chassis, model, d, paint);
    auto& chase = car.addComponent<ECCCar_Miami>();
    chase.chassis = &chassis.transform();
    chase.wheels = shell.wheels;
    chase.frontWheels = 2;
    chase.detectDistance = kFeelerLength;
    chase.detectAngle = kFeelerSpread;
    chase.groundLayer = LayerMask(1 << layers::Ground);
    return chase;
}

GameObject& buildPoliceCarTemplate(Scene& scene, GameObject* shooter, GameObject* explosion) {
    GameObject& car = scene.createTemplate("PoliceCar");
    ECCCar_Miami& chase = dressChaseCar(scene, car, VehicleModel::PoliceCar, kPaint);
    addRidingMarker(car, Vec4(0.3f, 0.55f, 1.f, 1.f));  // on the HUD's maps
    const vehicleparts::Dims d = vehicleparts::dimsOf(VehicleModel::PoliceCar);
    Transform& chassis = *chase.chassis;
    auto& siren = car.addComponent<AudioSource>();
    siren.clip = SoundSynth::siren();
    siren.loop = true;
    siren.playOnAwake = true;
    siren.volume = 0.5f;
    auto& lights = car.addComponent<PoliceLightBar>();
    lights.red = rendererNamed(chassis, "LightBarRed");
    lights.blue = rendererNamed(chassis, "LightBarBlue");

    chase.MinimumDist = kStandOff;
    chase.ShooterspawnDist = kShooterRange;
    chase.policeshooter = shooter;
    for (float side : {-1.f, 1.f}) {
        GameObject& seat = parts::object(scene, side < 0.f ? "SeatLeft" : "SeatRight",
                                         {Vec3(side * (d.width * 0.5f + 0.7f), 0.f, 0.3f)}, &car.transform());
        chase.Activpos.emplace_back(&seat);
    }

    auto& health = car.addComponent<DamageManager>();
    health.HP = kHealth;
    health.chasecar = true;
    health.deadcfx = {parts::lit(kCharred)};
    if (explosion) health.Effect = explosion;
    car.addComponent<RamDamage>();  // the hero at the wheel can ram it
    return car;
}

}  // namespace content
