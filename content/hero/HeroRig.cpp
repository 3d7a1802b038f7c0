#include "content/hero/HeroRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

GameObject& bone(std::string_view name, Transform& parent, Vec3 localPosition) {
    GameObject& o = GameObject::create(std::string(name));
    o.transform().setParent(&parent, false);
    o.transform().setLocalPosition(localPosition);
    return o;
}

}  // namespace

void buildHeroMannequin(GameObject& hero) {
    Transform& hips = bone(B::Hips, hero.transform(), {0.f, 1.f, 0.f}).transform();
    Transform& spine = bone(B::Spine, hips, {0.f, 0.1f, 0.f}).transform();
    bone(B::Head, spine, {0.f, 0.6f, 0.f});
    Transform& leftArm = bone(B::LeftUpperArm, spine, {-0.25f, 0.5f, 0.f}).transform();
    bone(B::LeftLowerArm, leftArm, {0.f, -0.3f, 0.f});
    Transform& rightArm = bone(B::RightUpperArm, spine, {0.25f, 0.5f, 0.f}).transform();
    bone(B::RightLowerArm, rightArm, {0.f, -0.3f, 0.f});
    Transform& leftLeg = bone(B::LeftUpperLeg, hips, {-0.12f, -0.05f, 0.f}).transform();
    bone(B::LeftLowerLeg, leftLeg, {0.f, -0.45f, 0.f});
    Transform& rightLeg = bone(B::RightUpperLeg, hips, {0.12f, -0.05f, 0.f}).transform();
    bone(B::RightLowerLeg, rightLeg, {0.f, -0.45f, 0.f});

    if (auto* animator = hero.getComponent<Animator>()) {
        animator->ikLimbs = {std::string(B::LeftUpperLeg), std::string(B::RightUpperLeg), std::string(B::LeftUpperArm),
                             std::string(B::RightUpperArm)};
    }
}

}  // namespace content
