/*
 * Turns a list of points into a camera-facing strip. collectRibbon tests padded bounds first, so a
 * hidden strip takes no scratch mesh, then buildRibbon appends vertices already in world space,
 * hence the identity matrix.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>

#include "engine/render/FrameCollector.h"

namespace bm {

void buildRibbon(const std::vector<RibbonPoint>& points, Vec3 cameraPosition, Mesh& out) {
    if (points.size() < 2) return;
    Vec3 lastSide(0.f, 1.f, 0.f);
    // Offsets the indices past the vertices already in the mesh.
    const auto base = static_cast<uint32_t>(out.positions.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 p = points[i].position;
        // An end point stands in for its missing neighbour, so the direction there is that of its
        // single segment.
        const Vec3 before = points[i > 0 ? i - 1 : i].position;
        const Vec3 after = points[i + 1 < points.size() ? i + 1 : i].position;
        const Vec3 toCamera = Vector3::normalized(cameraPosition - p);
        Vec3 side = Vector3::normalized(glm::cross(after - before, toCamera));
        // Seen end-on the strip has no width direction of its own: keep the last one.
        if (side == Vector3::zero) side = lastSide;
        lastSide = side;
        const Vec3 half = side * (points[i].width * 0.5f);
        for (float s : {-1.f, 1.f}) {
            out.positions.push_back(p + half * s);
            out.normals.push_back(toCamera);
            out.uvs.push_back({points[i].u, s < 0 ? 0.f : 1.f});
            out.colors.push_back(points[i].color);
        }
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        const uint32_t a = base + i * 2;
        // With base 0, segment 1 has a = 2 and gives triangles 2, 3, 5 and 2, 5, 4.
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    out.touch();
}

void collectRibbon(FrameCollector& out, const Renderer& renderer, const std::vector<RibbonPoint>& points) {
    if (points.size() < 2) return;
    Bounds b;
    b.min = b.max = points[0].position;
    float pad = 0.f;
    for (const RibbonPoint& p : points) {
        b.encapsulate(p.position);
        pad = std::max(pad, p.width);
    }
    // Corners lie half a width from their point, so a full width of padding covers any facing.
    b.min -= Vec3(pad);
    b.max += Vec3(pad);
    if (!out.visible(b)) return;
    Mesh& mesh = out.scratchMesh();
    buildRibbon(points, out.view().position, mesh);
    out.add(renderer, mesh, Mat4(1.f), nullptr, true);
}

}  // namespace bm
