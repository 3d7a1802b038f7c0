/*
 * Turns a collider's description and its object's scale into a Bullet shape, with the offset and
 * volume that go with it. Sizes are scaled first and then pass through checked, so boxes, spheres
 * and capsules get a usable shape even from bad input; a mesh instead loses its bad triangles and
 * may end with a null shape. The logged flag is shared by all the warnings, so a collider that has
 * reported one problem stays quiet about the others.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace bm::detail {
namespace {

float maxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// A usable length, or kMinExtent (logged once) when the scene gave a zero, negative or
// non-finite one.
float checked(float v, const Collider& c, bool& logged) {
    // The finite test catches infinity, which would pass the comparison alone.
    if (std::isfinite(v) && v >= kMinExtent) return v;
    if (!logged) {
        logged = true;
        Log::warning("collider of " + c.gameObject().name() +
                     " has a zero, negative or invalid size; using " + std::to_string(kMinExtent) + " m");
    }
    return kMinExtent;
}

void buildMesh(BuiltShape& out, const TriangleMesh& mesh, Vec3 scale, const Collider& c, bool& logged) {
    // Every position is kept, even a non-finite one, because the indices below refer to positions
    // by number.
    for (Vec3 p : mesh.positions) out.vertices.push_back(toBt(p * scale));
    const auto count = static_cast<uint32_t>(mesh.positions.size());
    bool dropped = false;
    // Stops at the last full triple: 8 indices give two triangles and leave two over, which the
    // size test below reports.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
        if (a >= count || b >= count || d >= count || !isFinite(mesh.positions[a]) ||
            !isFinite(mesh.positions[b]) || !isFinite(mesh.positions[d])) {
            dropped = true;
            continue;
        }
        out.indices.insert(out.indices.end(),
                           {static_cast<int>(a), static_cast<int>(b), static_cast<int>(d)});
    }
    if ((dropped || mesh.indices.size() % 3 != 0) && !logged) {
        logged = true;
        Log::warning("mesh collider of " + c.gameObject().name() +
                     " has triangles outside its positions; dropped");
    }
    if (out.indices.empty()) {
        if (!logged) {
            logged = true;
            Log::warning("mesh collider of " + c.gameObject().name() +
                         " has no triangles; it stays out of the world");
        }
        return;
    }
    // The array stores pointers into both vectors rather than copies, so they must be complete
    // here and not be resized while the shape lives. Moving the BuiltShape is fine, since a moved
    // vector keeps its buffer.
    out.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(out.vertices.size()), &out.vertices[0][0], static_cast<int>(sizeof(btVector3)));
    // The flag asks for quantized bounds in the triangle tree.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArray.get(), true);
}

}  // namespace

BuiltShape buildShape(const Collider& collider, Vec3 scale, bool& logged) {
    const ColliderShape s = collider.shape();
    BuiltShape out;
    // With a non-finite scale the shape is built as if unscaled.
    if (!isFinite(scale)) scale = Vec3(1.f);
    out.offset = s.center * scale;
    if (!isFinite(out.offset)) out.offset = Vec3(0.f);
    switch (s.type) {
        case ColliderShape::Type::Box: {
            // The minimum applies to the full edge before halving. Size 2 at scale -0.5 gives an
            // edge of 1 and a half extent of 0.5, as mirroring does not change a box's size.
            const Vec3 half(checked(std::fabs(s.size.x * scale.x), collider, logged) * 0.5f,
                            checked(std::fabs(s.size.y * scale.y), collider, logged) * 0.5f,
                            checked(std::fabs(s.size.z * scale.z), collider, logged) * 0.5f);
            // Half extents of 0.5, 0.5 and 0.01 give a margin of 0.005.
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // Bullet keeps its collision margin inside the box; thin boxes need a thinner one.
            box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
            out.volume = 8.f * half.x * half.y * half.z;
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Type::Sphere: {
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1,
            // -3, 2) becomes 1.5.
            const float r =
                checked(s.radius * std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z)), collider, logged);
            out.volume = 4.f / 3.f * kPi * r * r * r;
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Type::Capsule: {
            const int axis = std::clamp(s.axis, 0, 2);
            const float across = axis == 0   ? maxAbs(scale.y, scale.z)
                                 : axis == 1 ? maxAbs(scale.x, scale.z)
                                             : maxAbs(scale.x, scale.y);
            const float r = checked(s.radius * across, collider, logged);
            const float h = checked(s.height * std::fabs(scale[axis]), collider, logged);
            // The collider's height includes the caps, while Bullet wants only the part between
            // their centres: height 2 and radius 0.3 leave 1.4. A height under two radii gives 0,
            // a plain sphere that is taller than asked.
            const float cylinder = std::max(0.f, h - 2.f * r);
            out.volume = kPi * r * r * cylinder + 4.f / 3.f * kPi * r * r * r;
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case ColliderShape::Type::Mesh:
            // Mesh vertices are scaled about the object's origin, so the collider's centre plays
            // no part.
            out.offset = Vec3(0.f);
            // A missing mesh takes the same path as an empty one: a warning and a null shape. The
            // volume stays 0 for meshes.
            buildMesh(out, s.mesh ? *s.mesh : TriangleMesh{}, scale, collider, logged);
            break;
    }
    return out;
}

}  // namespace bm::detail
