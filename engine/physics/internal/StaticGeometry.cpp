/*
 * Reads the finished Bullet shape of a collider back into world-space triangles and appends them
 * to a mesh shared by many colliders. append picks a routine by shape type: boxes and round shapes
 * are generated around their own origin and go through appendConvex, which fixes the winding,
 * while triangle meshes reuse the vertices and indices kept in the proxy. Sizes come from the
 * Bullet shape, so the object's scale is already in them and the frame adds only rotation and
 * position.
 */
#include "engine/physics/internal/StaticGeometry.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/Proxies.h"

namespace bm::detail {
namespace {

// The 12 segments and 6 rings give a sphere 5 rings between its poles, so 5 * 12 + 2 = 62
// vertices; a capsule has one ring more and 74.
constexpr int kSegments = 12;  // around the axis
constexpr int kRings = 6;      // pole to pole

// Triangles of a convex solid around its local origin, each turned to face outwards, placed
// in the world by `frame`.
void appendConvex(const std::vector<Vec3>& local, const std::vector<uint32_t>& tris, const btTransform& frame,
                  TriangleMesh& out) {
    // Indices are shifted by the vertices already in the mesh, so earlier colliders keep theirs.
    const auto base = static_cast<uint32_t>(out.positions.size());
    for (Vec3 v : local) out.positions.push_back(toVec(frame * toBt(v)));
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const Vec3 n = glm::cross(local[b] - local[a], local[c] - local[a]);
        // The three corners add up to three times the triangle's centre. In a convex solid around
        // the origin an outward normal points the same way as that centre, so a negative product
        // means the winding must be flipped.
        if (glm::dot(n, local[a] + local[b] + local[c]) < 0.f) std::swap(b, c);
        out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
    }
}

void appendBox(Vec3 half, const btTransform& frame, TriangleMesh& out) {
    std::vector<Vec3> v;
    // Corner 5 is binary 101, so it lies at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        v.emplace_back(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    // Two triangles per face; corners are numbered by the bits x, y, z.
    const std::vector<uint32_t> tris = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
    appendConvex(v, tris, frame, out);
}

// A sphere (halfHeight 0) or a capsule whose caps sit halfHeight from the centre along axis.
void appendRound(float radius, float halfHeight, int axis, const btTransform& frame, TriangleMesh& out) {
    auto place = [axis](float along, float x, float y) {
        Vec3 p(0.f);
        // The other two coordinates follow cyclically: with axis 1, x goes to z and y goes to x.
        p[axis] = along;
        p[(axis + 1) % 3] = x;
        p[(axis + 2) % 3] = y;
        return p;
    };
    std::vector<Vec3> v;
    std::vector<std::array<float, 2>> rings;  // (offset along the axis, ring radius)
    for (int k = 1; k < kRings; ++k) {
        const float theta = kPi * static_cast<float>(k) / kRings;
        const float along = radius * std::cos(theta), across = radius * std::sin(theta);
        // The equator belongs to both caps of a capsule, so it is laid down twice, and the band
        // between the two rings forms the cylinder. This needs an even kRings; with 6 it happens
        // at k = 3.
        if (2 * k == kRings && halfHeight > 0.f) {
            rings.push_back({halfHeight, across});
            rings.push_back({-halfHeight, across});
        } else {
            rings.push_back({along + (2 * k < kRings ? halfHeight : -halfHeight), across});
        }
    }
    v.push_back(place(radius + halfHeight, 0.f, 0.f));
    for (const auto& r : rings)
        for (int s = 0; s < kSegments; ++s) {
            const float phi = 2.f * kPi * static_cast<float>(s) / kSegments;
            v.push_back(place(r[0], r[1] * std::cos(phi), r[1] * std::sin(phi)));
        }
    v.push_back(place(-radius - halfHeight, 0.f, 0.f));
    // Vertex 0 is the top pole, so ring 2 starts at 1 + 2 * 12 = 25.
    const auto ringStart = [](size_t ring) { return static_cast<uint32_t>(1 + ring * kSegments); };
    const auto bottom = static_cast<uint32_t>(v.size() - 1);
    std::vector<uint32_t> tris;
    for (uint32_t s = 0; s < kSegments; ++s) {
        // Wraps around, so segment 11 joins up with segment 0.
        const uint32_t next = (s + 1) % kSegments;
        // The winding of these fans and bands does not matter, since appendConvex turns each
        // triangle.
        tris.insert(tris.end(), {0, ringStart(0) + s, ringStart(0) + next});
        const uint32_t last = ringStart(rings.size() - 1);
        tris.insert(tris.end(), {bottom, last + s, last + next});
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            const uint32_t a = ringStart(r), b = ringStart(r + 1);
            tris.insert(tris.end(), {a + s, b + s, b + next, a + s, b + next, a + next});
        }
    }
    appendConvex(v, tris, frame, out);
}

void appendMesh(const ColliderProxy& p, const btTransform& frame, TriangleMesh& out) {
    const auto base = static_cast<uint32_t>(out.positions.size());
    for (const btVector3& v : p.shape.vertices) out.positions.push_back(toVec(frame * v));
    // A mirroring scale turns the triangles inside out; keep them facing the way they were made.
    const Vec3 s = p.lastScale;
    // One or three negative components mirror the mesh; two amount to a half turn and keep the
    // winding, which is why the sign of the product decides.
    const bool mirrored = s.x * s.y * s.z < 0.f;
    const auto& idx = p.shape.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const auto a = static_cast<uint32_t>(idx[i]), b = static_cast<uint32_t>(idx[i + 1]),
                   c = static_cast<uint32_t>(idx[i + 2]);
        if (mirrored)
            out.indices.insert(out.indices.end(), {base + a, base + c, base + b});
        else
            out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
    }
}

}  // namespace

void StaticGeometry::append(const ColliderProxy& p, TriangleMesh& out) {
    // A collider that is part of a body's compound has no object of its own, and a mesh without
    // valid triangles has no shape; both add nothing.
    if (!p.object || !p.shape.shape) return;
    const btTransform& frame = p.object->getWorldTransform();
    const btCollisionShape& shape = *p.shape.shape;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet's box stores its extents less the margin, so the margin is added back to get
            // the full size.
            appendBox(toVec(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), frame, out);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            // The axis only decides where the poles of the polyhedron lie.
            appendRound(static_cast<const btSphereShape&>(shape).getRadius(), 0.f, 1, frame, out);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            appendRound(capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), frame, out);
            break;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
            appendMesh(p, frame, out);
            break;
        // Other shape types add no triangles and give no warning.
        default:
            break;
    }
}

}  // namespace bm::detail
