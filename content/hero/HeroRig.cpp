#include "content/hero/HeroRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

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

// The visible part of a bone: a child offset so that the shape starts at the joint.
void flesh(GameObject& boneObject, std::shared_ptr<Mesh> mesh, Vec3 offset,
           const std::shared_ptr<Material>& material) {
    GameObject& o = GameObject::create(boneObject.name() + "Mesh");
    o.transform().setParent(&boneObject.transform(), false);
    o.transform().setLocalPosition(offset);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.setMaterial(material);
}

// A limb hanging from its joint.
void limb(GameObject& boneObject, float length, float radius, const std::shared_ptr<Material>& material) {
    flesh(boneObject, MeshShapes::capsule(radius, length), {0.f, -length * 0.5f, 0.f}, material);
}

}  // namespace

void buildHeroMannequin(GameObject& hero) {
    // The suit: red limbs and body, a dark blue mask.
    const auto suit = Material::make(ShaderKind::Standard, {0.75f, 0.1f, 0.12f, 1.f});
    const auto trim = Material::make(ShaderKind::Standard, {0.12f, 0.16f, 0.45f, 1.f});

    GameObject& hips = bone(B::Hips, hero.transform(), {0.f, 1.f, 0.f});
    flesh(hips, MeshShapes::box({0.36f, 0.2f, 0.22f}), {0.f, 0.f, 0.f}, trim);
    GameObject& spine = bone(B::Spine, hips.transform(), {0.f, 0.1f, 0.f});
    flesh(spine, MeshShapes::box({0.42f, 0.5f, 0.24f}), {0.f, 0.27f, 0.f}, suit);
    GameObject& head = bone(B::Head, spine.transform(), {0.f, 0.6f, 0.f});
    flesh(head, MeshShapes::sphere(0.13f), {0.f, 0.1f, 0.f}, trim);

    GameObject& leftArm = bone(B::LeftUpperArm, spine.transform(), {-0.25f, 0.5f, 0.f});
    limb(leftArm, 0.3f, 0.055f, suit);
    limb(bone(B::LeftLowerArm, leftArm.transform(), {0.f, -0.3f, 0.f}), 0.28f, 0.05f, suit);
    GameObject& rightArm = bone(B::RightUpperArm, spine.transform(), {0.25f, 0.5f, 0.f});
    limb(rightArm, 0.3f, 0.055f, suit);
    limb(bone(B::RightLowerArm, rightArm.transform(), {0.f, -0.3f, 0.f}), 0.28f, 0.05f, suit);

    GameObject& leftLeg = bone(B::LeftUpperLeg, hips.transform(), {-0.12f, -0.05f, 0.f});
    limb(leftLeg, 0.45f, 0.075f, trim);
    limb(bone(B::LeftLowerLeg, leftLeg.transform(), {0.f, -0.45f, 0.f}), 0.47f, 0.065f, trim);
    GameObject& rightLeg = bone(B::RightUpperLeg, hips.transform(), {0.12f, -0.05f, 0.f});
    limb(rightLeg, 0.45f, 0.075f, trim);
    limb(bone(B::RightLowerLeg, rightLeg.transform(), {0.f, -0.45f, 0.f}), 0.47f, 0.065f, trim);

    if (auto* animator = hero.getComponent<Animator>()) {
        animator->ikLimbs = {std::string(B::LeftUpperLeg), std::string(B::RightUpperLeg),
                             std::string(B::LeftUpperArm), std::string(B::RightUpperArm)};
    }
}

Transform* findHeroBone(GameObject& character, std::string_view name) {
    if (character.name() == name) return &character.transform();
    for (Transform* child : character.transform().children())
        if (Transform* found = findHeroBone(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace content
