#pragma once
// The one health component of the game. It sits on everything that can be hurt (the hero,
// street enemies, pedestrians, traffic and police vehicles), holds its health and runs the
// death handling of the object's kind, told apart by its tag:
//   "Player"        the "dead" animation, input off, game time stopped, the game's failure;
//   "Enemyfighter"  a pickup drop, the ragdoll, the enemy's death, gone after 3 s;
//   "Human"         a pickup drop, the ragdoll, the walker stopped, gone after 1 s;
//   "Vehicle"       a pickup drop, the wreck thrown, gone after 1 s, a police car's crew killed.
// Any other tag only loses health and shows `Effect`.
//
// Damage comes in two ways: ApplyDamage(int) from the fight, and the "ApplyDamage" message
// (weaponkit::DamageMessage) from the weapon kit and the hero's run hit volume. A health
// below 0 takes no more damage; exactly 0 still does (it turns negative, the death handling
// has already run and runs once only).
//
// A vehicle the hero drives is never wrecked under him: it loses health and releases the
// lock-ons, and is wrecked once he has left it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "kits/weapons/DamageMessage.h"

class GameManager;

class DamageManager : public bm::Behaviour {
public:
    static constexpr float kWreckPush = 30000.f;   // force of the throw: forward x 50, up x 20
    static constexpr float kEnemyBodyDelay = 3.f;  // seconds until a beaten enemy is cleared away
    static constexpr float kPedestrianBodyDelay = 1.f;
    static constexpr float kWreckDelay = 1.f;

    bm::Ref<bm::GameObject> Effect;  // template shown at the object on death (optional)
    int HP = 100;
    bm::Ref<bm::GameObject> LatestHit;                   // owner of the last damage message
    std::vector<std::shared_ptr<bm::Material>> deadcfx;  // materials of a wreck or corpse
    bool blackcolour = false;                            // an enemy's or pedestrian's corpse wears deadcfx
    // The hero: a slider whose value is the health. Enemies and pedestrians: a bar whose
    // horizontal scale is the health fraction; its parent is hidden on death.
    bm::Ref<bm::GameObject> healthbar;
    bool nowapawn = false;  // the death handling has run
    bool chasecar = false;  // a police car with a crew
    // The police car's crew: each has an animator, an audio source and an EnemyScript whose
    // deathSoundClips has at least two clips.
    std::vector<bm::Ref<bm::GameObject>> policeMan;
    int maxHP = 0;                             // HP at creation
    bm::Ref<bm::GameObject> heroeffectdamage;  // the hero only: shown when a message hurts him
    // Makes the character's ragdoll when it first falls. A living character's ragdoll would only
    // follow its animated bones, a kinematic body per bone moved every physics step; a fight of
    // ten costs a hundred of them. Unset: the ragdoll, if any, is built with the object.
    std::function<void(bm::GameObject&)> makeRagdoll;

    DamageManager();

    void awake() override;

    void ApplyDamage(int damage);
    void ApplyDamage(const bm::weaponkit::DamageMessage& message);
    void Dead();
    // Drops one of the game manager's first two SpawnProp pickups where the object stands.
    void Spawining();
    // Despawn steps, scheduled by the death handling.
    void dummybodyz();
    void dummycarz();
    // Every rigid body of the object and its children simulated, every collider enabled (the
    // ragdoll made first when it is made on demand).
    void ragdoll();

private:
    enum Logged : unsigned {
        kNoManager = 1,
        kFewProps = 2,
        kNoWreckSound = 4,
        kShortCrewSounds = 8,
        kNoPedestrianSound = 16,
    };

    // The health after `damage`, saturated rather than wrapped around.
    static int minus(int hp, int damage);
    void showSlider();
    void showBar();
    void hideBar();
    void showEffect();
    void enemyDeath();
    void pedestrianDeath();
    void heroDeath();
    // The vehicle branch: wrecked now, or once the hero has left it.
    void vehicleDeath();
    void wreck();
    bool heroDrives() const;
    bm::Sequence wreckWhenLeft();
    void wearDeadMaterials(bool skinnedOnly);
    void playWreckSound(GameManager& manager);
    void killCrew(GameManager* manager);
    void releaseLockOns();
    GameManager* manager();
    bm::GameObject& vehicleRoot() const { return transform().root().gameObject(); }
    void warnOnce(Logged what, const std::string& text);

    unsigned logged_ = 0;
    bool noManagerLogged_ = false;
};
