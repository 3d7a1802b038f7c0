/*
 * The controller is built once, on the first call, and every later call returns the same one.
 * swingX() turns lists of angles into bone curves, clip() wraps them, and the transitions then
 * link the states by name. "Idle", "Grounded" and "Airborne" follow the parameters, while no
 * transition leads into "HeadHity": it has to be played by name, and it finds its own way back to
 * "Idle".
 */
#include "content/world/PedestrianAnimator.h"

#include <string>
#include <vector>

#include "content/hero/HeroRig.h"

namespace content {

using namespace bm;
namespace B = HeroBones;
using C = AnimatorCondition;

namespace {

// Spreads the angles evenly over the clip as turns about X, with times from 0 to 1: five values
// land at 0, 0.25, 0.5, 0.75 and 1. Give at least two values, since a single one would divide zero
// by zero. A looping clip needs equal first and last values, or the bone jumps at the seam.
BoneCurve swingX(std::string_view bone, const std::vector<float>& degrees) {
    BoneCurve c{std::string(bone), {}};
    for (size_t i = 0; i < degrees.size(); ++i)
        c.keys.push_back({static_cast<float>(i) / static_cast<float>(degrees.size() - 1),
                          Quaternion::euler({degrees[i], 0.f, 0.f})});
    return c;
}

std::shared_ptr<AnimationClip> clip(std::string name, float duration, bool loop,
                                    std::vector<BoneCurve> bones) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->duration = duration;
    c->loop = loop;
    c->bones = std::move(bones);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> pedestrianAnimator() {
    // The language runs this initialiser once, even if several threads call at the same time. The
    // controller is const from then on, as a change would show on every pedestrian.
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>("Pedestrian");
        for (const char* f : {"Forward", "Turn", "Jump", "JumpLeg"}) c->addFloat(f);
        for (const char* b : {"Crouch", "OnGround"}) c->addBool(b);

        // Standing about: a slow sway of the body and the head.
        c->addState("Idle",
                    clip("Idle", 3.f, true,
                         {swingX(B::Spine, {0, 2, 0, -1, 0}), swingX(B::Head, {0, -3, 0, 4, 0}),
                          swingX(B::RightLowerArm, {-8, -12, -8}), swingX(B::LeftLowerArm, {-10, -6, -10})}));
        // A walk at strolling pace: the right leg leads in the first half (the leading-leg rule).
        c->addState(
            "Grounded",
            clip(
                "Grounded", 1.1f, true,
                {swingX(B::RightUpperLeg, {-25, 0, 25, 0, -25}), swingX(B::LeftUpperLeg, {25, 0, -25, 0, 25}),
                 swingX(B::RightLowerLeg, {5, 35, 5, 10, 5}), swingX(B::LeftLowerLeg, {5, 10, 5, 35, 5}),
                 swingX(B::RightUpperArm, {18, 0, -18, 0, 18}), swingX(B::LeftUpperArm, {-18, 0, 18, 0, -18}),
                 swingX(B::RightLowerArm, {-15, -15}), swingX(B::LeftLowerArm, {-15, -15})}));
        // Two equal keys hold a bone still, so this is a fixed pose rather than a movement.
        c->addState("Airborne", clip("Airborne", 0.6f, true,
                                     {swingX(B::RightUpperLeg, {-30, -30}), swingX(B::LeftUpperLeg, {-5, -5}),
                                      swingX(B::RightLowerLeg, {50, 50})}));
        // The head snaps back from a blow and the body follows.
        c->addState("HeadHity", clip("HeadHity", 0.7f, false,
                                     {BoneCurve{std::string(B::Head),
                                                {{0.f, Quaternion::identity},
                                                 {0.15f, Quaternion::euler({-35.f, 10.f, 0.f})},
                                                 {1.f, Quaternion::identity}}},
                                      BoneCurve{std::string(B::Spine),
                                                {{0.f, Quaternion::identity},
                                                 {0.25f, Quaternion::euler({-20.f, 0.f, 6.f})},
                                                 {1.f, Quaternion::identity}}}}));

        // The two thresholds differ on purpose: walking starts above 0.1 and ends below 0.05. A
        // speed wavering around 0.07 keeps the current state instead of flickering between the
        // two.
        c->addTransition("Idle", "Grounded", {.conditions = {C::greater("Forward", 0.1f)}, .duration = 0.2f});
        c->addTransition("Grounded", "Idle", {.conditions = {C::less("Forward", 0.05f)}, .duration = 0.25f});
        for (const char* s : {"Idle", "Grounded"})
            c->addTransition(s, "Airborne", {.conditions = {C::isFalse("OnGround")}, .duration = 0.1f});
        // Landing goes through "Idle" even when he is moving; "Forward" above 0.1 then takes him
        // on to the walk.
        c->addTransition("Airborne", "Idle", {.conditions = {C::isTrue("OnGround")}, .duration = 0.1f});
        // With no condition, time alone ends the recoil: 0.95 of 0.7 s is about 0.67 s.
        c->addTransition("HeadHity", "Idle", {.exitTime = 0.95f, .duration = 0.15f});
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}

}  // namespace content
