/*
 * Does the geometry work on meshes built in code: bounds, normals, checks and joining. The Mesh
 * methods here that edit the arrays end with touch(), which raises the revision that tells the
 * renderer to upload again; code editing the arrays directly must call it too. Ids come from one
 * process-wide counter, and a copied mesh draws a new one.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace bm {
namespace {
// Atomic, so meshes made on several threads get different ids. Counting starts at 1.
uint64_t nextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Bounds Bounds::transformed(const Mat4& m) const {
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 (binary 101) takes max.x, min.y, max.z.
        const Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        const Vec3 p = Vec3(m * Vec4(corner, 1.f));
        // The first corner replaces the default box; growing that one would pull the origin into
        // the result.
        if (first) {
            out.min = out.max = p;
            first = false;
        } else {
            out.encapsulate(p);
        }
    }
    return out;
}

MeshIdentity::MeshIdentity() : id_(nextMeshId()) {}

MeshIdentity::MeshIdentity(const MeshIdentity&) : id_(nextMeshId()) {}

MeshIdentity& MeshIdentity::operator=(const MeshIdentity&) {
    touch();
    return *this;
}

SubMesh Mesh::subMesh(size_t i) const {
    // Without a sub-mesh list the range covers all indices. Past the end of a list it is empty,
    // and FrameCollector::add skips it.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return i < subMeshes.size() ? subMeshes[i] : SubMesh{};
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0.f));
    // A trailing incomplete triangle is left out, and one naming a missing position is skipped
    // below.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Area-weighted: the cross product's length is twice the triangle's area.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = Vector3::normalized(n);
    touch();
}

Bounds Mesh::bounds() const {
    Bounds b;
    // A mesh without positions gets a box of no size at the origin.
    if (positions.empty()) return b;
    b.min = b.max = positions[0];
    for (const Vec3& p : positions) b.encapsulate(p);
    return b;
}

// The name is kept. Vectors normally keep their capacity when cleared, so a scratch mesh refilled
// each frame seldom allocates.
void Mesh::clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    boneIndices.clear();
    bindPoses.clear();
    indices.clear();
    subMeshes.clear();
    touch();
}

bool Mesh::valid() const {
    const size_t n = positions.size();
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(colors.size()) || !fits(boneIndices.size()))
        return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= n) return false;
    // The sum is made in size_t, as two large 32-bit values could wrap round and appear to fit.
    for (const SubMesh& s : subMeshes)
        if (static_cast<size_t>(s.firstIndex) + s.indexCount > indices.size()) return false;
    return true;
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalizing. The transform must be invertible.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    // Keep the optional arrays aligned with positions when only one side has them.
    auto pad = [&](auto& mine, const auto& theirs, auto fill) {
        // With 3 vertices here without colours and 4 coloured ones coming, 3 whites are added
        // first and the 4 follow, 7 in all. In the opposite case the array is filled up to 7 at
        // once.
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, fill);
        if (theirs.empty()) mine.resize(base + other.positions.size(), fill);
    };
    pad(normals, other.normals, Vec3(0.f, 1.f, 0.f));
    pad(uvs, other.uvs, Vec2(0.f));
    pad(colors, other.colors, Vec4(1.f));
    // `other` must be a different mesh, since growing positions while walking them would
    // invalidate the loop.
    for (const Vec3& p : other.positions) positions.push_back(Vec3(transform * Vec4(p, 1.f)));
    for (const Vec3& n : other.normals) normals.push_back(Vector3::normalized(normalMatrix * n));
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
    // With no list the single implied sub-mesh grows by itself. Otherwise the last range must end
    // at the end of the old index list for the larger count to cover the new triangles.
    if (!subMeshes.empty()) subMeshes.back().indexCount += static_cast<uint32_t>(other.indices.size());
    touch();
}

}  // namespace bm
