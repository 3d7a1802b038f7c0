#pragma once
// A launcher's target lock: the object a seeking launcher has locked on. The lock is a Ref, so
// a target that is destroyed counts as no lock. Releasing it is what a health component does
// when its object is beaten (a wreck or a body is no target). Firing, seeking, the crosshair
// and the projectiles build on this with the weapons themselves.
#include "engine/core/GameObject.h"

namespace bm::weaponkit {

class Launcher : public Behaviour {
public:
    bool seeker = false;  // looks for a target to lock on while active
    bool active = false;  // the launcher in use

    GameObject* target() const { return target_.get(); }
    bool hasTarget() const { return static_cast<bool>(target_); }
    void lockOn(GameObject& target) { target_ = &target; }
    void releaseTargetLock() { target_ = nullptr; }

private:
    Ref<GameObject> target_;
};

}  // namespace bm::weaponkit
