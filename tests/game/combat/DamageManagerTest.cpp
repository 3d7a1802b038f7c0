/*
 * Checks how DamageManager loses health, shows it and handles death for each tag. Damage arrives
 * either by a direct ApplyDamage call or as a message, and the results are read from the bar or
 * slider, from the counters of the fixture's game manager and from the pickup copies found in the
 * scene. Tests of a death call manager() first, so that there are pickups to drop and a manager to
 * count offences and failures. What happens later, such as clearing a body away, is reached by
 * running frames.
 */
#include <gtest/gtest.h>

#include <any>

#include "content/hero/HeroAnimatorController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/combat/EnemyScript.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/police_Activated.h"
#include "game/weapons/WeaponController.h"
#include "kits/weapons/ProjectileLauncher.h"
#include "tests/game/combat/HealthFixture.h"

using namespace bm;
using Health = bm::test::HealthFixture;
using weaponkit::DamageMessage;

namespace {

// The enemies' bar: a parent shown above the head and the bar the health scales.
GameObject& barOn(DamageManager& health) {
    // Two levels are needed because they change separately: damage scales the inner bar, while
    // death hides this parent.
    GameObject& root = GameObject::create("BarRoot");
    root.transform().setParent(&health.transform(), false);
    GameObject& bar = GameObject::create("healthbar");
    bar.transform().setParent(&root.transform(), false);
    health.healthbar = &bar;
    return bar;
}

// The hero's form of health display: the slider's own object is handed over as healthbar. It
// starts full on a range of 100, so its value divided by 100 compares directly with the scale of
// an enemy's bar.
Slider& sliderOn(DamageManager& health) {
    GameObject& o = GameObject::create("HealthSlider");
    auto& slider = o.addComponent<Slider>();
    slider.maxValue = 100.f;
    slider.setValue(100.f);
    health.healthbar = &o;
    return slider;
}

// The owner travels only inside the message. A direct call has no place for it, so the attacker is
// lost on that route.
void hit(DamageManager& health, int damage, bool asMessage, GameObject* owner = nullptr) {
    if (asMessage)
        health.gameObject().sendMessage("ApplyDamage", std::any(DamageMessage{damage, owner}));
    else
        health.ApplyDamage(damage);
}

// A parked car tagged "Vehicle" with its driver, a body and a paint that a wreck replaces.
DamageManager& car(Health& t, VehicleStatus status) {
    DamageManager& health = t.hurtable("Vehicle");
    GameObject& root = health.gameObject();
    root.addComponent<BoxCollider>().setSize({1.8f, 1.4f, 4.f});
    // Differs from the 1000 a wreck ends up with, so the change of mass can be seen.
    root.addComponent<Rigidbody>().setMass(1300.f);
    root.addComponent<AIVehicle>().vehicleStatus = status;
    // Kept in step with the status: only a car with the Player status starts out as being driven.
    root.addComponent<CarComponents>().driving = status == VehicleStatus::Player;
    root.addComponent<MeshRenderer>().setMaterial(Material::make(ShaderKind::Standard, Vec4(1.f)));
    health.deadcfx = {Material::make(ShaderKind::Standard, Vec4(0.1f, 0.1f, 0.1f, 1.f))};
    return health;
}

// The hero's weapon controller with launchers 0 and 2 locked on `target`; 2 is the current one.
std::vector<weaponkit::Launcher*> lockedLaunchers(GameObject& target) {
    GameObject& hero = GameObject::create("WeaponsHero");
    auto& controller = hero.addComponent<WeaponController>();
    std::vector<weaponkit::Launcher*> out;
    for (int i = 0; i < 4; ++i) {
        auto& launcher =
            GameObject::create("Launcher" + std::to_string(i)).addComponent<weaponkit::ProjectileLauncher>();
        // Every launcher is locked, including 1 and 3, so that one which keeps its target can be
        // told from one that was made to let go.
        launcher.lockOn(target);
        controller.WeaponLists.emplace_back(&launcher);
        out.push_back(&launcher);
    }
    controller.CurrentWeapon = 2;
    return out;
}

// Compares the whole material list, so it is true only once the paint has been replaced by exactly
// the dead set.
bool recoloured(const DamageManager& health) {
    return health.getComponent<MeshRenderer>()->materials == health.deadcfx;
}

}  // namespace

TEST_F(Health, BlowsOfThirtyTakeAHundredDownOnTheFourthAndAFifthChangesNothing) {
    manager();
    DamageManager& enemy = hurtable("Enemyfighter");
    GameObject& bar = barOn(enemy);
    // Three blows leave 10 and the fourth takes health to -20, where the bar stops at zero instead
    // of turning negative. The fifth finds health already below zero and subtracts nothing.
    const int health[] = {70, 40, 10, -20, -20};
    const float scale[] = {0.7f, 0.4f, 0.1f, 0.f, 0.f};
    const int dropped[] = {0, 0, 0, 1, 1};
    for (int blow = 0; blow < 5; ++blow) {
        enemy.ApplyDamage(30);
        EXPECT_EQ(enemy.HP, health[blow]) << "blow " << blow + 1;
        EXPECT_NEAR(bar.transform().localScale().x, scale[blow], 1e-5f) << "blow " << blow + 1;
        EXPECT_EQ(drops(), dropped[blow]) << "blow " << blow + 1;
        EXPECT_EQ(enemy.nowapawn, blow >= 3);
    }
    EXPECT_FALSE(bar.transform().parent()->gameObject().activeSelf())
        << "the bar hides with its owner's death";
}

// The guard against further blows looks for health below zero, not at zero. From 0 a blow of 10
// still gives -10, and the one after it is ignored, yet the death handling must not run again for
// either.
TEST_F(Health, ExactlyZeroDiesAndTheNextBlowOnlyTurnsItNegative) {
    manager();
    DamageManager& enemy = hurtable("Enemyfighter", 30);
    enemy.ApplyDamage(30);
    EXPECT_EQ(enemy.HP, 0);
    EXPECT_TRUE(enemy.nowapawn);
    EXPECT_EQ(drops(), 1);
    enemy.ApplyDamage(10);
    EXPECT_EQ(enemy.HP, -10);
    enemy.ApplyDamage(10);
    EXPECT_EQ(enemy.HP, -10);
    EXPECT_EQ(drops(), 1) << "the death handling ran once";
}

TEST_F(Health, DirectBlowsAndMessagesShowTheHealthByTag) {
    manager();
    struct Case {
        const char* tag;
        bool message;
        bool barMoves;
        bool flashes;
    };
    // Two rows stand out: a message to a Human lowers the health but leaves the bar alone, and
    // only a message to the Player lights the flash.
    const Case cases[] = {
        {"Player", false, true, false},       {"Player", true, true, true},
        {"Enemyfighter", false, true, false}, {"Enemyfighter", true, true, false},
        {"Human", false, true, false},        {"Human", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.message ? " by message" : " direct"));
        DamageManager& health = hurtable(c.tag);
        GameObject& flash = GameObject::create("heroeffectdamage");
        flash.setActive(false);
        health.heroeffectdamage = &flash;
        GameObject& attacker = GameObject::create("Attacker");
        Slider* slider = nullptr;
        GameObject* bar = nullptr;
        if (std::string(c.tag) == "Player")
            slider = &sliderOn(health);
        else
            bar = &barOn(health);
        // The attacker is passed in both ways, but LatestHit stays null after a direct blow.
        hit(health, 25, c.message, &attacker);
        EXPECT_EQ(health.HP, 75);
        EXPECT_EQ(health.LatestHit.get(), c.message ? &attacker : nullptr);
        // Brings both displays to a range of 0 to 1; a loss of 25 from 100 reads 0.75 on either.
        const float shown = slider ? slider->value() / 100.f : bar->transform().localScale().x;
        EXPECT_FLOAT_EQ(shown, c.barMoves ? 0.75f : 1.f);
        EXPECT_EQ(flash.activeSelf(), c.flashes);
    }
}

TEST_F(Health, EachKindDiesOnceAndIsClearedAwayAfterItsDelay) {
    manager();
    struct Case {
        const char* tag;
        double clearedAfter;  // seconds; 0: never cleared
        int offences;
    };
    for (const Case& c : {Case{"Enemyfighter", 3.0, 1}, Case{"Human", 1.0, 1}, Case{"Vehicle", 1.0, 1},
                          Case{"Untagged", 0.0, 0}}) {
        SCOPED_TRACE(c.tag);
        gm->offences = 0;
        const int before = drops();
        // A vehicle's death works on its body, paint and driving state, so that case gets a
        // complete car rather than a bare object.
        DamageManager& health =
            std::string(c.tag) == "Vehicle" ? car(*this, VehicleStatus::AI) : hurtable(c.tag);
        // Held as a Ref because the object may be destroyed during the wait, and the checks below
        // must be able to test it for null.
        const Ref<GameObject> object = &health.gameObject();
        health.ApplyDamage(100);
        health.Dead();  // a second call returns at once
        // Copies dropped in earlier cases are still in the scene, so only the difference counts.
        EXPECT_EQ(drops() - before, c.clearedAfter > 0 ? 1 : 0);
        if (c.clearedAfter > 0) {
            // Brackets the delay by a tenth of a second on each side: an enemy due at 3.0 s must
            // still be there at 2.9 and be gone by 3.1.
            seconds(c.clearedAfter - 0.1);
            EXPECT_TRUE(object && object->activeSelf());
            seconds(0.2);
        } else {
            seconds(4.0);
        }
        // Cleared away can mean destroyed or merely switched off; either is accepted.
        const bool gone = !object || !object->activeSelf();
        EXPECT_EQ(gone, c.clearedAfter > 0);
        EXPECT_EQ(gm->offences, c.offences) << "the police hear of it once";
    }
}

TEST_F(Health, AnEnemyFallsAsARagdollAndItsCorpseWearsTheDeadMaterials) {
    manager();
    DamageManager& enemy = hurtable("Enemyfighter");
    // Stands in for one ragdoll bone of a living enemy: a kinematic body and a disabled collider.
    // Death has to reverse both, or the corpse would neither fall nor touch anything.
    GameObject& arm = GameObject::create("Arm");
    arm.transform().setParent(&enemy.transform(), false);
    auto& body = arm.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    auto& bone = arm.addComponent<BoxCollider>();
    bone.setEnabled(false);
    auto& skin = arm.addComponent<SkinnedMeshRenderer>();
    enemy.blackcolour = true;
    enemy.deadcfx = {Material::make(ShaderKind::Standard, Vec4(0.f, 0.f, 0.f, 1.f))};
    auto& script = enemy.gameObject().addComponent<EnemyScript>();
    enemy.ApplyDamage(100);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(bone.enabled());
    EXPECT_TRUE(script.shooterdead) << "the enemy's own death ran";
    EXPECT_EQ(skin.materials, enemy.deadcfx);
}

TEST_F(Health, TheHerosDeathStopsTimeAndFailsTheGame) {
    manager();
    DamageManager& hero = hurtable("Player");
    auto& animator = hero.gameObject().addComponent<Animator>();
    animator.setController(content::makeHeroAnimatorController());
    Slider& slider = sliderOn(hero);
    frames(1);
    hero.ApplyDamage(50);
    // The second blow brings health to exactly zero. No frame runs afterwards, so the slider, the
    // animation state, the stopped time and the failure must all be set within this call.
    hero.ApplyDamage(50);
    EXPECT_FLOAT_EQ(slider.value(), 0.f);
    EXPECT_TRUE(animator.isName("dead"));
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(gm->failures, 1);
}

TEST_F(Health, AVehicleTheHeroDrivesReleasesTheLockOnsAndIsWreckedOnlyOnceHeLeaves) {
    manager();
    DamageManager& health = car(*this, VehicleStatus::Player);
    const Ref<GameObject> vehicle = &health.gameObject();
    const auto launchers = lockedLaunchers(*vehicle);
    frames(1);
    // Takes health to -50, so the blow of 10 further down is ignored. While the status is Player
    // the wreck is held back, however long the car has had no health.
    health.ApplyDamage(150);
    EXPECT_FALSE(launchers[0]->hasTarget());
    EXPECT_FALSE(launchers[2]->hasTarget());
    EXPECT_TRUE(launchers[1]->hasTarget()) << "only the current launcher and the laser let go";
    health.ApplyDamage(10);
    EXPECT_EQ(health.HP, -50) << "it still lost its health";
    seconds(3.0);
    ASSERT_TRUE(vehicle);
    EXPECT_FALSE(recoloured(health));
    EXPECT_TRUE(vehicle->getComponent<CarComponents>()->driving);
    EXPECT_EQ(drops(), 0);

    vehicle->getComponent<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOn;  // he gets out
    // A single frame is enough, so the waiting wreck must be looking at the status every frame.
    // The car itself lasts another second, which is why health can still be read here.
    frames(1);
    EXPECT_TRUE(recoloured(health));
    EXPECT_FALSE(vehicle->getComponent<CarComponents>()->driving);
    EXPECT_EQ(vehicle->getComponent<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOff);
    EXPECT_EQ(drops(), 1);
    seconds(1.1);
    EXPECT_FALSE(vehicle) << "the wreck is removed a second later";
}

TEST_F(Health, AWreckIsThrownForwardAndUp) {
    manager();
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<BoxCollider>().setSize({100.f, 1.f, 100.f});
    DamageManager& health = car(*this, VehicleStatus::AI);
    // The box is 1.4 high and the ground's top is at zero, so the car starts resting on it. The
    // frames that follow let it settle before it is thrown.
    health.transform().setPosition({0.f, 0.7f, 0.f});
    frames(5);
    health.ApplyDamage(100);
    // The velocity is read one physics step after the blow, before gravity and contact can wear it
    // down much.
    frames(1);
    const Vec3 v = health.getComponent<Rigidbody>()->velocity();
    EXPECT_GT(v.z, 20.f);
    EXPECT_GT(v.y, 5.f);
    EXPECT_FLOAT_EQ(health.getComponent<Rigidbody>()->mass(), 1000.f);
}

TEST_F(Health, SpawningDropsOneOfTwoPropsAndSkipsShorterLists) {
    for (int props : {0, 1, 2}) {
        SCOPED_TRACE(props);
        // A new engine for each case empties the scene, so drops() counts from zero. The old one
        // is released first so that two never exist at once, and manager() then replaces the gm
        // pointer that went with it.
        engine.reset();
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
        manager(props);
        test::LoggedWarnings warnings;
        DamageManager& health = hurtable("Untagged");
        health.transform().setPosition({3.f, 0.f, 4.f});
        health.Spawining();
        // Called twice so that both outcomes show: with two props each call drops one, whichever
        // is picked, while a shorter list drops nothing and warns once for the two calls.
        health.Spawining();
        EXPECT_EQ(drops(), props == 2 ? 2 : 0);
        EXPECT_EQ(warnings.count("SpawnProp"), props == 2 ? 0 : 1);
    }
}

TEST_F(Health, DestroyingAPoliceCarKillsItsCrewAndTakesItOffTheWave) {
    manager();
    auto& police = gm->Hero_Player->addComponent<police_Activated>();
    DamageManager& health = car(*this, VehicleStatus::AI);
    health.chasecar = true;
    const Ref<GameObject> vehicle = &health.gameObject();
    // The car is entered in the wave by hand; removing the wreck must take it out again.
    police.SpawnCar = {vehicle};
    std::vector<Ref<GameObject>> crew;
    // One officer has the two death sounds needed for a cry and the other has one too few, so a
    // single wreck covers both outcomes.
    for (int clips : {2, 1}) {
        GameObject& officer = GameObject::create("Officer" + std::to_string(clips));
        officer.transform().setParent(&vehicle->transform(), false);
        officer.addComponent<Animator>().setController(content::makeHeroAnimatorController());
        officer.addComponent<AudioSource>().playOnAwake = false;
        auto& script = officer.addComponent<EnemyScript>();
        for (int i = 0; i < clips; ++i) script.deathSoundClips.push_back(SoundSynth::click());
        crew.emplace_back(&officer);
        health.policeMan.emplace_back(&officer);
    }
    test::LoggedWarnings warnings;
    health.ApplyDamage(100);
    // Discards whatever the blow itself played, so a cry counts only if it comes later, when the
    // wreck is cleared.
    engine->system<AudioSystem>()->clearHistory();
    seconds(1.1);
    EXPECT_FALSE(vehicle);
    EXPECT_TRUE(police.SpawnCar.empty());
    // An officer who no longer exists is passed over; the checks hold for those who outlive the
    // car they were parented to.
    for (const Ref<GameObject>& officer : crew)
        if (officer) {
            // He stops fighting but his animator runs on, so that his fall plays.
            EXPECT_TRUE(officer->getComponent<Animator>()->enabled());
            EXPECT_FALSE(officer->getComponent<EnemyScript>()->enabled());
            EXPECT_TRUE(officer->getComponent<EnemyScript>()->shooterdead);
        }
    int cries = 0;
    for (const AudioEvent& e : engine->system<AudioSystem>()->history())
        cries += e.kind == AudioEvent::Kind::OneShot && e.object == "Officer2";
    EXPECT_EQ(cries, 1) << "the officer with two clips cries out";
    EXPECT_EQ(warnings.count("two death sounds"), 1) << "the other is skipped, once";
}
