/*
 * Bakes the limb meshes under the mannequin's bones into one mesh drawn by a single skinned
 * renderer. Bones are walked in a fixed order and their parts gathered into one bucket per
 * distinct material; the buckets are then written out in turn, each as a sub-mesh, and the limb
 * objects are destroyed. Every vertex is stored in its own bone's space with one bone index, so it
 * follows that bone alone.
 */
#include "content/hero/MannequinSkin.h"

#include <algorithm>
#include <string>

#include "content/hero/HeroRig.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

// The order sets the bone indices and also the material slots, since a slot opens when its
// material is first met.
const std::string_view kBones[] = {B::Hips,         B::Spine,         B::Head,          B::LeftUpperArm,
                                   B::LeftLowerArm, B::RightUpperArm, B::RightLowerArm, B::LeftUpperLeg,
                                   B::LeftLowerLeg, B::RightUpperLeg, B::RightLowerLeg};

struct Part {
    // Borrowed from the part's renderer, so it must be read before that object is destroyed.
    const Mesh* mesh;
    Mat4 inBone;
    uint8_t bone;
};

}  // namespace

SkinnedMeshRenderer& skinMannequin(GameObject& character, const Material* first) {
    auto& skin = character.addComponent<SkinnedMeshRenderer>();
    // Parts grouped by material, in the order the materials are first met.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<Part>> byMaterial;
    std::vector<GameObject*> replaced;
    for (std::string_view name : kBones) {
        Transform* bone = findHeroBone(character, name);
        if (!bone) continue;
        // Taken before the push, so indices stay dense when a bone is absent: without Spine, Head
        // gets 1, not 2.
        const auto index = static_cast<uint8_t>(skin.bones.size());
        skin.bones.emplace_back(bone);
        for (Transform* child : bone->children()) {
            auto* r = child->gameObject().getComponent<MeshRenderer>();
            if (!r || !r->mesh || child->gameObject().name() != std::string(name) + "Mesh") continue;
            size_t slot = 0;
            while (slot < materials.size() && materials[slot] != r->material()) ++slot;
            if (slot == materials.size()) {
                materials.push_back(r->material());
                byMaterial.emplace_back();
            }
            const Transform& t = *child;
            const Mat4 inBone = glm::translate(Mat4(1.f), t.localPosition()) *
                                glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1.f), t.localScale());
            byMaterial[slot].push_back({r->mesh.get(), inBone, index});
            replaced.push_back(&child->gameObject());
        }
    }
    // Brings `first` to the front and keeps the rest in order: from slot 2, A B C becomes C A B.
    // Both lists turn alike, because the slot number ties a material to its parts.
    for (size_t slot = 1; slot < materials.size(); ++slot)
        if (materials[slot].get() == first) {
            std::rotate(materials.begin(), materials.begin() + slot, materials.begin() + slot + 1);
            std::rotate(byMaterial.begin(), byMaterial.begin() + slot, byMaterial.begin() + slot + 1);
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = character.name() + "Skin";
    for (const auto& parts : byMaterial) {
        const auto first = static_cast<uint32_t>(mesh->indices.size());
        for (const Part& p : parts) {
            const auto base = static_cast<uint32_t>(mesh->positions.size());
            // The inverse transpose keeps normals perpendicular to the surface when a part is
            // scaled unevenly.
            const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(p.inBone)));
            for (size_t v = 0; v < p.mesh->positions.size(); ++v) {
                mesh->positions.push_back(Vec3(p.inBone * Vec4(p.mesh->positions[v], 1.f)));
                // Absent attributes get defaults, so each array stays as long as positions.
                mesh->normals.push_back(v < p.mesh->normals.size()
                                            ? glm::normalize(normalMatrix * p.mesh->normals[v])
                                            : Vec3(0.f, 1.f, 0.f));
                mesh->uvs.push_back(v < p.mesh->uvs.size() ? p.mesh->uvs[v] : Vec2(0.f));
                mesh->colors.push_back(v < p.mesh->colors.size() ? p.mesh->colors[v] : Vec4(1.f));
                mesh->boneIndices.push_back(p.bone);
            }
            // Indices count from the part's own first vertex: after 24 earlier vertices, 0 becomes
            // 24.
            for (uint32_t i : p.mesh->indices) mesh->indices.push_back(base + i);
        }
        mesh->subMeshes.push_back({first, static_cast<uint32_t>(mesh->indices.size()) - first});
    }
    skin.sharedMesh = std::move(mesh);
    skin.materials = std::move(materials);
    for (GameObject* o : replaced) {
        o->setActive(false);
        destroy(*o);
    }
    return skin;
}

}  // namespace content
