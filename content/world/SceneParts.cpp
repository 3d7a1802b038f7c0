/*
 * object() creates and places an object, and meshObject() builds on it by adding a renderer. box()
 * and sphere() put colliders on an object that already exists. compound() and at() work on
 * geometry instead: at() makes the matrix that places a part, and compound() bakes the parts into
 * one mesh.
 */
#include "content/world/SceneParts.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::parts {

using namespace bm;

GameObject& object(Scene& scene, std::string name, const Pose& pose, Transform* parent) {
    GameObject& o = scene.createGameObject(std::move(name));
    // The parent is set first, so the pose written next is relative to it; without one it is the
    // pose in the world.
    if (parent) o.transform().setParent(parent, false);
    o.transform().setLocalPosition(pose.position);
    o.transform().setLocalEulerAngles(pose.euler);
    o.transform().setLocalScale(pose.scale);
    return o;
}

MeshRenderer& meshObject(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh,
                         std::shared_ptr<Material> material, const Pose& pose, bool isStatic,
                         Transform* parent) {
    auto& r = object(scene, std::move(name), pose, parent).addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::move(material)};
    r.isStatic = isStatic;
    return r;
}

BoxCollider& box(GameObject& o, Vec3 size, Vec3 center, bool trigger) {
    auto& c = o.addComponent<BoxCollider>();
    c.setSize(size);
    c.setCenter(center);
    c.setIsTrigger(trigger);
    return c;
}

SphereCollider& sphere(GameObject& o, float radius, Vec3 center, bool trigger) {
    auto& c = o.addComponent<SphereCollider>();
    c.setRadius(radius);
    c.setCenter(center);
    c.setIsTrigger(trigger);
    return c;
}

std::shared_ptr<Material> lit(Vec4 colour) {
    return Material::make(ShaderKind::Standard, colour);
}
std::shared_ptr<Material> unlit(Vec4 colour) {
    return Material::make(ShaderKind::Unlit, colour);
}

// Sub-meshes keep the order of the parts, and materials must be listed in that order. Parts of 36
// and 6 indices start at 0 and 36.
std::shared_ptr<Mesh> compound(std::initializer_list<std::pair<std::shared_ptr<Mesh>, Mat4>> parts) {
    auto mesh = std::make_shared<Mesh>();
    for (auto& [part, transform] : parts) {
        // append() grows the last sub-mesh: open this part's one first.
        mesh->subMeshes.push_back({static_cast<uint32_t>(mesh->indices.size()), 0});
        mesh->append(*part, transform);
    }
    return mesh;
}

Mat4 at(Vec3 position, Vec3 scale, Vec3 euler) {
    // Read from right to left: scale, then turn, then move, so the position is neither scaled nor
    // turned.
    return glm::translate(Mat4(1.f), position) * glm::mat4_cast(Quaternion::euler(euler)) *
           glm::scale(Mat4(1.f), scale);
}

}  // namespace content::parts
