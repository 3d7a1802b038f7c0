#include "content/weapons/ShooterEnemy.h"

#include <cmath>

#include "content/combat/StreetEnemy.h"
#include "content/hero/HeroRig.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/WeaponEffects.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/weapons/WeaponController1.h"
#include "kits/weapons/ProjectileLauncher.h"

namespace content {

using namespace bm;

ShooterGunLook shooterGunLook(Scene& scene) {
    ShooterGunLook look;
    GameObject& spark = explosionEffectTemplate(scene, "ShooterSpark", 0.15f);
    look.bullet = &projectileTemplate(scene, {.name = "ShooterBullet",
                                              .speed = 90.f,
                                              .damage = 4,
                                              .length = 0.9f,
                                              .thickness = 0.04f,
                                              .colour = {1.f, 0.5f, 0.3f, 1.f},
                                              .explosion = &spark});
    look.flash = &muzzleFlashTemplate(scene, "ShooterFlash", {1.f, 0.7f, 0.3f, 1.f}, 0.7f);
    return look;
}

void armWithPistol(GameObject& character, const ShooterGunLook& look, const char* targetTag) {
    Scene& scene = *character.scene();
    if (Transform* hand = findHeroBone(character, HeroBones::RightLowerArm))
        parts::meshObject(scene, "Pistol", shopGunMeshes().front(), parts::lit({0.1f, 0.1f, 0.12f, 1.f}),
                          {{0.f, -0.3f, 0.08f}, {90.f, 0.f, 0.f}}, false, hand);
    GameObject& gun = parts::object(scene, "PistolLauncher", {{0.22f, 1.35f, 0.45f}}, &character.transform());
    auto& source = gun.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& launcher = gun.addComponent<weaponkit::ProjectileLauncher>();
    launcher.projectile = look.bullet;
    launcher.muzzleFlash = look.flash;
    launcher.fireSound = SoundSynth::gunshot();
    launcher.fireRate = 0.7f;
    launcher.spread = 2.5f;
    launcher.seeker = true;  // the muzzle turns with the body; the shots go at the target
    launcher.lockRange = 32.f;
    launcher.lockAngle = 70.f;
    launcher.owner = &character;
    auto& controller = character.addComponent<WeaponController1>();
    controller.TargetTag = {targetTag};
}

GameObject& buildShooterEnemy(Scene& scene, Vec3 position, int index, const ShooterGunLook& look) {
    GameObject& enemy = buildStreetEnemy(scene, position, index);
    enemy.setName("shooter");  // the enemy's turn fires instead of punching by this name
    armWithPistol(enemy, look, "Player");
    return enemy;
}

GameObject& addGangShooter(Scene& scene, EnemyManager& group, Vec3 position, int index) {
    GameObject& shooter = buildShooterEnemy(scene, position, index, shooterGunLook(scene));
    const Vec3 facing = group.transform().position() - position;
    if (glm::length(facing) > 1e-4f)
        shooter.transform().setEulerAngles({0.f, std::atan2(facing.x, facing.z) * kRad2Deg, 0.f});
    group.allEnemies.push_back({shooter.getComponent<EnemyScript>(), true});
    return shooter;
}

}  // namespace content
