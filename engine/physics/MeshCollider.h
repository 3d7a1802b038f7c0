#pragma once
// A static triangle mesh (level geometry, building shells). It is never part of a moving
// body: on an object under a Rigidbody it is logged and left out of the world. Triangles that
// index outside the positions are dropped (logged once). Copies share the triangle data,
// which is immutable once set.
#include <memory>

#include "engine/physics/Collider.h"

namespace bm {

class MeshCollider : public Collider {
public:
    void setMesh(TriangleMesh mesh);
    void setMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices);
    const TriangleMesh* mesh() const { return mesh_.get(); }
    ColliderShape shape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace bm
