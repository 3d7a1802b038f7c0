/*
 * Makes a fixed box whose mesh and collider take the same size, so what is seen matches what is
 * hit.
 */
#include "content/scenes/StaticBlock.h"

#include "content/world/SceneParts.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

GameObject& staticBlock(Scene& scene, std::string name, Vec3 centre, Vec3 size, Vec3 euler, Vec4 colour) {
    // The size goes into the mesh itself, not into a scale.
    MeshRenderer& r = parts::meshObject(scene, std::move(name), MeshShapes::box(size), parts::lit(colour),
                                        {centre, euler}, true);
    parts::box(r.gameObject(), size);
    return r.gameObject();
}

}  // namespace content
