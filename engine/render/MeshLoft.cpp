#include "engine/render/MeshLoft.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

// Outward from the tube's axis, or along it at a pole.
Vec3 outward(const std::vector<LoftRing>& rings, size_t ring, Vec3 p) {
    Vec3 d = p - rings[ring].centre;
    d.y = 0.f;
    if (glm::dot(d, d) > 1e-12f) return d;
    const float along =
        ring == 0 ? rings[0].centre.y - rings[1].centre.y : rings[ring].centre.y - rings[ring - 1].centre.y;
    return {0.f, along >= 0.f ? 1.f : -1.f, 0.f};
}

}  // namespace

std::shared_ptr<Mesh> loft(const LoftDef& def) {
    auto m = std::make_shared<Mesh>();
    m->name = "Loft";
    if (def.rings.size() < 2) return m;
    const int slices = std::max(def.slices, 3);
    const auto& rings = def.rings;
    const size_t count = rings.size();

    // One column more than slices: the seam's uvs end at 1 where they start at 0.
    const int columns = slices + 1;
    auto ringPoint = [&](size_t r, int s) {
        const float a = 2.f * kPi * static_cast<float>(s % slices) / static_cast<float>(slices);
        // Angle 0 at the back (-z), so the seam is out of sight and u = 0.5 is the front.
        return rings[r].centre + Vec3(-std::sin(a) * rings[r].radii.x, 0.f, -std::cos(a) * rings[r].radii.y);
    };
    float length = 0.f;
    std::vector<float> along(count, 0.f);
    for (size_t r = 1; r < count; ++r) {
        length += glm::length(rings[r].centre - rings[r - 1].centre);
        along[r] = length;
    }
    for (size_t r = 0; r < count; ++r)
        for (int s = 0; s < columns; ++s) {
            const Vec3 p = ringPoint(r, s);
            const size_t up = std::min(r + 1, count - 1), down = r == 0 ? 0 : r - 1;
            const Vec3 around = ringPoint(r, s + 1) - ringPoint(r, s + slices - 1);
            const Vec3 lengthwise = ringPoint(up, s) - ringPoint(down, s);
            Vec3 n = glm::cross(around, lengthwise);
            const Vec3 out = outward(rings, r, p);
            if (glm::dot(n, n) < 1e-14f) n = out;
            if (glm::dot(n, out) < 0.f) n = -n;
            m->positions.push_back(p);
            m->normals.push_back(glm::normalize(n));
            m->uvs.push_back({static_cast<float>(s) / static_cast<float>(slices), along[r] * def.vPerMetre});
            m->colors.push_back(rings[r].colour);
        }
    auto at = [columns](size_t r, int s) { return static_cast<uint32_t>(r * columns + s); };
    // Each triangle turns its front outward (the side its vertex normals point to).
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c, Vec3 front) {
        const Vec3 face = glm::cross(m->positions[b] - m->positions[a], m->positions[c] - m->positions[a]);
        if (glm::dot(face, face) < 1e-14f) return;
        if (glm::dot(face, front) < 0.f) std::swap(b, c);
        m->indices.insert(m->indices.end(), {a, b, c});
    };
    for (size_t r = 0; r + 1 < count; ++r)
        for (int s = 0; s < slices; ++s) {
            const uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            const Vec3 front = m->normals[a] + m->normals[b] + m->normals[c] + m->normals[d];
            triangle(a, b, c, front);
            triangle(a, c, d, front);
        }
    // The ends: a fan to a point on the axis, unless the ring is already a point.
    for (size_t end : {size_t{0}, count - 1}) {
        const LoftRing& ring = rings[end];
        if (ring.radii.x < 1e-5f && ring.radii.y < 1e-5f) continue;
        const auto pole = static_cast<uint32_t>(m->positions.size());
        const Vec3 axis = outward(rings, end, ring.centre);
        m->positions.push_back(ring.centre);
        m->normals.push_back(glm::normalize(axis));
        m->uvs.push_back({0.5f, along[end] * def.vPerMetre});
        m->colors.push_back(ring.colour);
        for (int s = 0; s < slices; ++s) triangle(pole, at(end, s), at(end, s + 1), axis);
    }
    return m;
}

}  // namespace bm
