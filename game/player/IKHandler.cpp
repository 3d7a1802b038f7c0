/*
 * Gives the animator the two grip points as hand targets on each IK pass. hold() sets the weights
 * before it looks at the grip, so with ikActive off it still writes 0 and lets go of the hands.
 */
#include "game/player/IKHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace bm;

namespace {

void hold(Animator& a, AvatarIKGoal goal, const Ref<Transform>& grip, float weight) {
    a.setIKPositionWeight(goal, weight);
    a.setIKRotationWeight(goal, weight);
    if (!grip) return;
    a.setIKPosition(goal, grip->position());
    a.setIKRotation(goal, grip->rotation());
}

}  // namespace

void IKHandler::onAnimatorIK(int) {
    Animator* a = animator ? animator.get() : getComponent<Animator>();
    if (!a) return;
    const float w = ikActive ? weight : 0.f;
    hold(*a, AvatarIKGoal::RightHand, ikActive ? rightHand : nullptr, w);
    hold(*a, AvatarIKGoal::LeftHand, ikActive ? leftHand : nullptr, w);
}
