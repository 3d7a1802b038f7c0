#include "content/scenes/StaticBlock.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

GameObject& staticBlock(Scene& scene, std::string name, Vec3 centre, Vec3 size, Vec3 euler, Vec4 colour) {
    GameObject& o = scene.createGameObject(std::move(name));
    o.transform().setPosition(centre);
    o.transform().setEulerAngles(euler);
    o.addComponent<BoxCollider>().setSize(size);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = MeshShapes::box(size);
    r.setMaterial(Material::make(ShaderKind::Standard, colour));
    r.isStatic = true;
    return o;
}

}  // namespace content
