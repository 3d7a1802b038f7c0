#pragma once
// Hand placement on the hero: while `ikActive` is set, the hands hold the grip points of the
// weapon in use with `weight`; otherwise the animation alone places them. The weapon
// controller sets the grips and switches it on; the input clears it on landing and in a
// vehicle.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace bm {
class Animator;
class Transform;
}  // namespace bm

class IKHandler : public bm::Behaviour {
public:
    bool ikActive = false;
    bm::Ref<bm::Animator> animator;
    bm::Ref<bm::Transform> rightHand, leftHand;  // grip points
    float weight = 1.f;

    void onAnimatorIK(int layer) override;
};
