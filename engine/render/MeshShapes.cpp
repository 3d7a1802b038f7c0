/*
 * Builds simple solids by appending corners and triangles to a new mesh. Round shapes sweep a
 * profile through lathe(), boxes and the car go through boxFaces(), and the plane lays out its own
 * grid. Every triangle passes through triangle(), which takes its winding from the corner normals,
 * so corners must be appended with outward normals before anything indexes them. The helpers
 * append to whatever the mesh already holds, which lets one mesh combine several parts, such as a
 * cylinder's side and its two caps.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

// Grows the three arrays together so that one index addresses a corner's position, normal and uv;
// the returned index is what triangle() and quad() expect.
uint32_t vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds a triangle whose front faces the way its corners' normals point, whatever order the
// caller listed the corners in.
void triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The cross product's length is twice the triangle's area, so its squared length tests for
    // collapsed triangles without a square root. The limit is absolute and does not scale with the
    // mesh.
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole of a sphere)
    const Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    // Swapping two corners reverses the cross product. The summed normals only need to lie on the
    // outer side of the face, so smooth-shaded corners work as well as flat ones.
    if (glm::dot(face, n) < 0.f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must follow the edge in either direction, because the split runs along a to c. Where two
// neighbouring corners coincide, as at a sphere's pole, one half is dropped and the other still
// closes the surface.
void quad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(m, a, b, c);
    triangle(m, a, c, d);
}

// A flat face from four corners listed around its edge.
void face(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 normal) {
    const uint32_t a = vertex(m, p0, normal, {0.f, 0.f});
    const uint32_t b = vertex(m, p1, normal, {1.f, 0.f});
    const uint32_t c = vertex(m, p2, normal, {1.f, 1.f});
    const uint32_t d = vertex(m, p3, normal, {0.f, 1.f});
    quad(m, a, b, c, d);
}

// Corners 0 to 3 go round the lo.z side and 4 to 7 repeat that order at hi.z, so corner i + 4 lies
// straight across from corner i. Each face call must list its four corners round the edge.
void boxFaces(Mesh& m, Vec3 lo, Vec3 hi) {
    const Vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                       {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    face(m, c[0], c[1], c[2], c[3], {0, 0, -1});
    face(m, c[5], c[4], c[7], c[6], {0, 0, 1});
    face(m, c[4], c[0], c[3], c[7], {-1, 0, 0});
    face(m, c[1], c[5], c[6], c[2], {1, 0, 0});
    face(m, c[3], c[2], c[6], c[7], {0, 1, 0});
    face(m, c[4], c[5], c[1], c[0], {0, -1, 0});
}

// A ring-by-ring surface of revolution around y: profile(t) gives (radius, y, normal's radial
// and vertical parts) for t in 0..1 from bottom to top.
template <class Profile>
void lathe(Mesh& m, int slices, int rings, Profile profile) {
    // Indices count from here, so a lathe can be added to a mesh that already has vertices.
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / rings;
        const Vec4 p = profile(t);  // radius, y, normal radial, normal y
        // The last column repeats the first position with u = 1 instead of 0; without it the final
        // slice would squeeze the whole texture backwards. With 24 slices a ring has 25 vertices.
        for (int s = 0; s <= slices; ++s) {
            const float u = static_cast<float>(s) / slices;
            const float a = u * 2.f * kPi;
            // u = 0 lies on +z and u = 0.25 on +x.
            const Vec3 radial(std::sin(a), 0.f, std::cos(a));
            vertex(m, radial * p.x + Vec3(0.f, p.y, 0.f),
                   Vector3::normalized(radial * p.z + Vec3(0.f, p.w, 0.f)), {u, t});
        }
    }
    const auto row = static_cast<uint32_t>(slices + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            // a and a + 1 are neighbours on ring r, and adding row moves to the same column one
            // ring up. Both loops stop one short of the vertex counts so that these stay in range.
            const uint32_t a = base + r * row + s;
            quad(m, a, a + 1, a + row + 1, a + row);
        }
}

// The cap has rim vertices of its own, since sharing the side's would blend the two normals and
// round off the edge. facing is 1 for up or -1 for down, and triangle() winds the fan to match.
void disc(Mesh& m, float radius, float y, int slices, float facing) {
    const Vec3 n(0.f, facing, 0.f);
    const uint32_t centre = vertex(m, {0.f, y, 0.f}, n, {0.5f, 0.5f});
    const auto first = static_cast<uint32_t>(m.positions.size());
    for (int s = 0; s <= slices; ++s) {
        const float a = 2.f * kPi * s / slices;
        vertex(m, {radius * std::sin(a), y, radius * std::cos(a)}, n,
               {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int s = 0; s < slices; ++s) triangle(m, centre, first + s, first + s + 1);
}

std::shared_ptr<Mesh> named(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshShapes::box(Vec3 size) {
    auto m = named("Box");
    boxFaces(*m, -size * 0.5f, size * 0.5f);
    return m;
}

std::shared_ptr<Mesh> MeshShapes::plane(Vec2 size, int segments) {
    auto m = named("Plane");
    // At least one segment keeps the uv division below away from zero.
    segments = std::max(segments, 1);
    for (int z = 0; z <= segments; ++z)
        for (int x = 0; x <= segments; ++x) {
            const Vec2 uv(static_cast<float>(x) / segments, static_cast<float>(z) / segments);
            vertex(*m, {(uv.x - 0.5f) * size.x, 0.f, (uv.y - 0.5f) * size.y}, {0.f, 1.f, 0.f}, uv);
        }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int z = 0; z < segments; ++z)
        for (int x = 0; x < segments; ++x) {
            const uint32_t a = z * row + x;
            quad(*m, a, a + 1, a + row + 1, a + row);
        }
    return m;
}

std::shared_ptr<Mesh> MeshShapes::sphere(float radius, int slices, int stacks) {
    auto m = named("Sphere");
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    lathe(*m, slices, stacks, [radius](float t) {
        // t = 0 is the south pole, 0.5 the equator and 1 the north pole. The normal is the
        // position's direction, so the same sine and cosine serve both.
        const float phi = (t - 0.5f) * kPi;  // -90..90 degrees of latitude
        return Vec4(radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi));
    });
    return m;
}

std::shared_ptr<Mesh> MeshShapes::cylinder(float radius, float height, int slices) {
    auto m = named("Cylinder");
    slices = std::max(slices, 3);
    const float h = height * 0.5f;
    // One step gives two rings, at -h and h, with level normals for the side.
    lathe(*m, slices, 1, [&](float t) { return Vec4(radius, -h + t * height, 1.f, 0.f); });
    disc(*m, radius, h, slices, 1.f);
    disc(*m, radius, -h, slices, -1.f);
    return m;
}

std::shared_ptr<Mesh> MeshShapes::capsule(float radius, float height, int slices, int stacks) {
    auto m = named("Capsule");
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    // A height under twice the radius gives 0 here, and the result is a sphere of the full radius,
    // taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.f);  // half the straight part
    // Bottom hemisphere, then the straight part, then the top hemisphere, as one profile so
    // the seams share their rings.
    const int rings = stacks * 2 + 1;
    lathe(*m, slices, rings, [&](float t) {
        // Recovers the ring number from t, since the profile depends on whole rings; rounding
        // absorbs the float error of the division in lathe().
        const int r = static_cast<int>(std::lround(t * rings));
        const bool top = r > stacks;
        // With 8 stacks, rings 0 to 8 climb from the bottom pole to the lower equator and rings 9
        // to 17 from the upper equator to the top pole. Rings 8 and 9 both have phi = 0, and the
        // quads between them form the straight part. If half is 0 those two rings coincide and
        // triangle() drops the quads.
        const float phi =
            top ? (r - stacks - 1) * (kPi / 2.f) / stacks : -kPi / 2.f + r * (kPi / 2.f) / stacks;
        const float y = radius * std::sin(phi) + (top ? half : -half);
        return Vec4(radius * std::cos(phi), y, std::cos(phi), std::sin(phi));
    });
    return m;
}

std::shared_ptr<Mesh> MeshShapes::carBody(Vec3 size) {
    auto m = named("CarBody");
    const float w = size.x * 0.5f, l = size.z * 0.5f;
    // At the default height of 1.4 the body spans y = 0.21 to 0.77, leaving a gap above the
    // ground.
    const float clearance = size.y * 0.15f, shoulder = size.y * 0.55f;
    boxFaces(*m, {-w, clearance, -l}, {w, shoulder, l});
    // The index count at this point divides the sub-meshes, so all paint must be added before it
    // and all glass after it.
    const auto paint = static_cast<uint32_t>(m->indices.size());
    // The cabin: narrower and shorter than the body, set back from the bonnet.
    const float cw = w * 0.85f;
    // At the default length of 4.2 the cabin runs from z = -1.155 to 0.525.
    boxFaces(*m, {-cw, shoulder, -l * 0.55f}, {cw, size.y, l * 0.25f});
    m->subMeshes = {{0, paint}, {paint, static_cast<uint32_t>(m->indices.size()) - paint}};
    return m;
}

}  // namespace bm
