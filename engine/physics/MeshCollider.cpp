/*
 * Replaces the whole mesh instead of editing it, so copies sharing the earlier triangles keep
 * them. shape() only borrows the pointer; mesh_ owns the data.
 */
#include "engine/physics/MeshCollider.h"

namespace bm {

void MeshCollider::setMesh(TriangleMesh mesh) {
    mesh_ = std::make_shared<const TriangleMesh>(std::move(mesh));
    shapeChanged();
}

void MeshCollider::setMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices) {
    setMesh(TriangleMesh{std::move(positions), std::move(indices)});
}

ColliderShape MeshCollider::shape() const {
    return ColliderShape::triangles(mesh_.get());
}

}  // namespace bm
