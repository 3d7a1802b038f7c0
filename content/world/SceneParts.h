#pragma once
// Small builders the open-world scene is made of: objects with a mesh, colliders and
// materials, set up like a scene file would before the scene goes live.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content::parts {

struct Pose {
    bm::Vec3 position{0.f};
    bm::Vec3 euler{0.f};
    bm::Vec3 scale{1.f};
};

bm::GameObject& object(bm::Scene& scene, std::string name, const Pose& pose = {},
                       bm::Transform* parent = nullptr);
// An object drawing `mesh`; static ones are instanced with every renderer sharing their mesh
// and material.
bm::MeshRenderer& meshObject(bm::Scene& scene, std::string name, std::shared_ptr<bm::Mesh> mesh,
                             std::shared_ptr<bm::Material> material, const Pose& pose, bool isStatic,
                             bm::Transform* parent = nullptr);
bm::BoxCollider& box(bm::GameObject& o, bm::Vec3 size, bm::Vec3 center = bm::Vec3(0.f), bool trigger = false);
bm::SphereCollider& sphere(bm::GameObject& o, float radius, bm::Vec3 center = bm::Vec3(0.f),
                           bool trigger = false);
std::shared_ptr<bm::Material> lit(bm::Vec4 colour);
std::shared_ptr<bm::Material> unlit(bm::Vec4 colour);
// A mesh made of parts, one sub-mesh per part, so one renderer draws them with one material each.
std::shared_ptr<bm::Mesh> compound(
    std::initializer_list<std::pair<std::shared_ptr<bm::Mesh>, bm::Mat4>> parts);
bm::Mat4 at(bm::Vec3 position, bm::Vec3 scale = bm::Vec3(1.f), bm::Vec3 euler = bm::Vec3(0.f));

}  // namespace content::parts
