#pragma once
// A motion trail on the hero's striking limb: SetTrailParent restarts the trail on the hand
// (types 0 and 1), the right foot (2 and 3) or the left foot (any other), shows that limb's
// effect, and a second later ends the trail and, 0.48 s after that, every effect.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bm {
class TrailRenderer;
}

class AttackTrailController : public bm::Behaviour {
public:
    static constexpr float kTrailSeconds = 1.f;
    static constexpr float kPartsSeconds = 0.48f;

    bm::Ref<bm::TrailRenderer> trail;
    std::vector<bm::Ref<bm::GameObject>> parts;  // 0 hand, 1 right foot, 2 left foot
    bm::Ref<bm::Transform> rightHand, leftHand, rightFoot, leftFoot;

    void SetTrailParent(int type);
    void trailend();
    void partsoff();
};
