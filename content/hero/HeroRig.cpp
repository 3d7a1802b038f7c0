/*
 * Builds the mannequin as a tree of named bones and finds bones in it by name. Each bone is a bare
 * joint with its mesh on a child of its own, so the bones alone make up the skeleton.
 * buildHeroMannequin works outwards from the hips, as every bone needs its parent first.
 */
#include "content/hero/HeroRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

// The position is measured from the parent's joint, not from the hero's origin.
GameObject& bone(std::string_view name, Transform& parent, Vec3 localPosition) {
    GameObject& o = GameObject::create(std::string(name));
    o.transform().setParent(&parent, false);
    o.transform().setLocalPosition(localPosition);
    return o;
}

// The visible part of a bone: "<Bone>Mesh", a child at the joint drawing the bone's flesh.
void flesh(GameObject& boneObject, BodyStyle style, const std::shared_ptr<Material>& material) {
    // The bone's name picks the mesh as well as naming the child, so renaming a bone changes what
    // bodyPart is asked for. The material is shared, not copied.
    GameObject& o = GameObject::create(boneObject.name() + "Mesh");
    o.transform().setParent(&boneObject.transform(), false);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = bodyPart(boneObject.name(), style);
    r.setMaterial(material);
}

}  // namespace

void buildHeroMannequin(GameObject& hero, BodyStyle style) {
    // A passer-by: top (torso and arms), legs (pelvis and legs) and head, which callers
    // recolour. The hero: the suit over torso, arms and legs (the shop's skins texture it) and
    // the dark trim of his trunks and head (under the mask).
    const bool masked = style == BodyStyle::Hero;
    // The hero ends up with two materials, as his legs share the top's and his face the trim's; a
    // passer-by has three, with the pelvis sharing the legs'. Recolouring one changes all the
    // parts that share it.
    const auto top = Material::make(ShaderKind::Standard, {0.75f, 0.1f, 0.12f, 1.f});
    const auto legs = masked ? top : Material::make(ShaderKind::Standard, {0.12f, 0.16f, 0.45f, 1.f});
    const auto trim = masked ? Material::make(ShaderKind::Standard, {0.1f, 0.11f, 0.2f, 1.f}) : legs;
    const auto face = masked ? trim : Material::make(ShaderKind::Standard, {0.85f, 0.68f, 0.55f, 1.f});

    // Offsets add up along the tree: hips at 1.0, spine at 1.1, head at 1.7, and knees at 1 - 0.05
    // - 0.45 = 0.5. The hips' place must stay equal to HeroHipsHeight::kStanding, or that
    // component would move them.
    GameObject& hips = bone(B::Hips, hero.transform(), {0.f, 1.f, 0.f});
    flesh(hips, style, trim);
    GameObject& spine = bone(B::Spine, hips.transform(), {0.f, 0.1f, 0.f});
    flesh(spine, style, top);
    flesh(bone(B::Head, spine.transform(), {0.f, 0.6f, 0.f}), style, face);

    GameObject& leftArm = bone(B::LeftUpperArm, spine.transform(), {-0.25f, 0.5f, 0.f});
    flesh(leftArm, style, top);
    flesh(bone(B::LeftLowerArm, leftArm.transform(), {0.f, -0.3f, 0.f}), style, top);
    GameObject& rightArm = bone(B::RightUpperArm, spine.transform(), {0.25f, 0.5f, 0.f});
    flesh(rightArm, style, top);
    flesh(bone(B::RightLowerArm, rightArm.transform(), {0.f, -0.3f, 0.f}), style, top);

    GameObject& leftLeg = bone(B::LeftUpperLeg, hips.transform(), {-0.12f, -0.05f, 0.f});
    flesh(leftLeg, style, legs);
    flesh(bone(B::LeftLowerLeg, leftLeg.transform(), {0.f, -0.45f, 0.f}), style, legs);
    GameObject& rightLeg = bone(B::RightUpperLeg, hips.transform(), {0.12f, -0.05f, 0.f});
    flesh(rightLeg, style, legs);
    flesh(bone(B::RightLowerLeg, rightLeg.transform(), {0.f, -0.45f, 0.f}), style, legs);

    // The animator is optional, but it must be on the hero before this call to be given its limbs,
    // each named by its upper bone.
    if (auto* animator = hero.getComponent<Animator>()) {
        animator->ikLimbs = {std::string(B::LeftUpperLeg), std::string(B::RightUpperLeg),
                             std::string(B::LeftUpperArm), std::string(B::RightUpperArm)};
    }
}

// Searches depth first, starting with the character itself, and returns the first match or null.
// The whole name must match, so "Spine" doesn't find "SpineMesh".
Transform* findHeroBone(GameObject& character, std::string_view name) {
    if (character.name() == name) return &character.transform();
    for (Transform* child : character.transform().children())
        if (Transform* found = findHeroBone(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace content
