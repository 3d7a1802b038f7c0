#pragma once
// A weapon that fires when told to: the base of the kit's projectile and beam launchers.
//
// shoot() fires at most once per `fireRate` seconds (scaled time), so a caller may tell it to
// shoot every frame or every physics step. A seeking launcher looks, while it is active, for
// the nearest object carrying one of its target tags in front of its muzzle and locks on to
// it; shots then fly at the locked target. The lock is a Ref, so a destroyed target counts as
// no lock; a health component releases it when its object is beaten. With `showCrosshair`
// the `crosshair` object hangs over the locked target while the launcher is active.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace bm {
class AudioSource;
}

namespace bm::weaponkit {

class Launcher : public Behaviour {
public:
    std::vector<std::string> targetTags;  // who the shots hurt and the seeker locks on to
    float fireRate = 0.15f;               // seconds between shots
    bool seeker = false;                  // looks for a target to lock on while active
    bool active = false;                  // the launcher in use
    bool showCrosshair = false;
    Ref<GameObject> crosshair;  // shown over the locked target (a world-space marker)

    float lockRange = 60.f;       // metres
    float lockAngle = 35.f;       // degrees off the muzzle's forward
    float aimHeight = 1.f;        // shots aim this far above a locked target's origin
    LayerMask lockMask = ~0;      // layers the seeker looks through for targets
    Ref<Transform> muzzle;        // where shots leave; none: the launcher's own transform
    Ref<GameObject> muzzleFlash;  // effect template shown at the muzzle per shot (pooled)
    Ref<GameObject> owner;        // never hurt by its shots; none: the launcher's root object
    ClipRef fireSound;            // played on the launcher's audio source per shot

    // Fires when the rate allows and the launcher is enabled; true when it fired.
    bool shoot();
    int shotsFired() const { return shotsFired_; }

    GameObject* target() const { return target_.get(); }
    bool hasTarget() const { return static_cast<bool>(target_); }
    void lockOn(GameObject& target) { target_ = &target; }
    void releaseTargetLock() { target_ = nullptr; }

    // The audio source on the launcher's object, or null.
    AudioSource* audioSource() const;
    GameObject* ownerObject() const;
    Transform& muzzleTransform() const;
    // From the muzzle to the locked target's aim point, or the muzzle's forward.
    Vec3 aimDirection() const;

    void update() override;

protected:
    // One shot from the muzzle along `direction` (unit length).
    virtual void fire(Vec3 origin, Vec3 direction) = 0;

private:
    void seek();
    void placeCrosshair();

    Ref<GameObject> target_;
    float nextShot_ = -1e9f;
    float nextSeek_ = -1e9f;
    int shotsFired_ = 0;
};

}  // namespace bm::weaponkit
