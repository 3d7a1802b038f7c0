#pragma once
// Geometry made in code: positions with optional normals, uvs, colours and bone indices, and
// triangles as an index list split into sub-meshes (one material each). A mesh is shared by
// pointer like an asset; the renderer uploads it on first use and again when its revision
// changes, so code may edit the arrays and call touch().
//
// Winding: a triangle's front is the side from which its corners run clockwise (the engine's
// left-handed frame), so cross(b - a, c - a) points out of the front face.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

struct Bounds {
    Vec3 min{0.f};
    Vec3 max{0.f};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void encapsulate(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The box around this one after a transform (eight corners).
    Bounds transformed(const Mat4& m) const;
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Who a mesh is for the GPU cache. Copying a mesh copies every field of it (the compiler's
// copy, so a new field cannot be forgotten) except this: a copy is a new mesh with an id of its
// own, and a mesh assigned to keeps its id and counts a new revision, so it is uploaded again.
class MeshIdentity {
public:
    MeshIdentity();
    MeshIdentity(const MeshIdentity&);
    MeshIdentity& operator=(const MeshIdentity&);

    uint64_t id() const { return id_; }
    uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    uint64_t id_;
    uint64_t revision_ = 1;
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;         // empty or one per position
    std::vector<Vec2> uvs;             // empty or one per position
    std::vector<Vec4> colors;          // empty or one per position; multiplies the material colour
    std::vector<uint8_t> boneIndices;  // skinned meshes: the bone each vertex follows
    std::vector<Mat4> bindPoses;       // skinned meshes: mesh space -> bone space, per bone (empty: identity)
    std::vector<uint32_t> indices;
    // Empty: the whole index list is one sub-mesh.
    std::vector<SubMesh> subMeshes;

    size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(size_t i) const;
    size_t triangleCount() const { return indices.size() / 3; }

    // Face normals averaged per vertex (shared corners smooth, split corners stay sharp).
    void recalculateNormals();
    Bounds bounds() const;
    void clear();
    // True when every array that is not empty has one entry per position and every index
    // names a position; the renderer skips (and logs once) a mesh that is not.
    bool valid() const;

    // Appends another mesh, transformed, as part of the last sub-mesh.
    void append(const Mesh& other, const Mat4& transform = Mat4(1.f));

    void touch() { identity_.touch(); }
    uint64_t revision() const { return identity_.revision(); }
    // Unique for the process: the GPU cache keys on it, so a freed mesh's address being reused
    // by a new one never shows the old geometry.
    uint64_t id() const { return identity_.id(); }

private:
    MeshIdentity identity_;
};

}  // namespace bm
