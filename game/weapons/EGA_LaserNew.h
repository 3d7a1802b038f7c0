#pragma once
// The hero's laser beam: a line from the muzzle to the target the laser launcher has locked
// (or 25 m straight ahead), its noise texture stretched along it, the hit effect at its end
// and an explosion at a locked target every frame. It drains the laser gauge while it is
// drawn, locked or not; an empty gauge does not stop it (the refill offer shows when the
// laser is let go). The damage is the launcher's.
//
// The beam lives on the laser launcher's object: each time the stance switches it on, the
// beam starts drawn afresh, whatever an earlier stance ended with.
#include <array>

#include "engine/core/GameObject.h"
#include "kits/weapons/DamageVolume.h"
#include "kits/weapons/Launcher.h"

namespace bm {
class Image;
class LineRenderer;
class ParticleSystem;
}  // namespace bm
class FreeLookCam;

class EGA_LaserNew : public bm::weaponkit::DamageVolume {
public:
    static constexpr float kUnlockedLength = 25.f;

    bm::Ref<FreeLookCam> cameralser;
    bm::Ref<bm::Image> laserfill;
    bm::Ref<bm::GameObject> laser_adbtn;
    bm::Ref<bm::weaponkit::Launcher> laserweapon;
    bm::Ref<bm::GameObject> Explosion;
    float LifeTime = 1.f;
    bm::Ref<bm::Transform> head;
    bm::Ref<bm::GameObject> HitEffect;
    float HitOffset = 0.f;
    float MaxLength = 25.f;
    float MainTextureLength = 1.f, NoiseTextureLength = 1.f;
    std::array<float, 4> Length{1.f, 1.f, 1.f, 1.f};
    bool LaserSaver = false;   // the line has been switched on
    bool UpdateSaver = false;  // frozen by DisablePrepare
    std::vector<bm::Ref<bm::ParticleSystem>> Effects;

    EGA_LaserNew();
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void laser_off();
    void laser_On();
    void laserlock();
    void laserUnlock();
    void DisablePrepare();

private:
    void setAudio(bool on);
    void playEffects();
    void ignoreOwner();
    bm::Ref<bm::LineRenderer> line_;
    bool ownerIgnored_ = false;
};
