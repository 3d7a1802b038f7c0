#include "content/hero/HeroBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/hero/HeroRig.h"
#include "engine/render/MeshLoft.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

// Vertex tones: multiplied by the material's colour.
const Vec4 kPlain{1.f};
const Vec4 kGlove{0.32f, 0.32f, 0.34f, 1.f};
const Vec4 kBoot{0.28f, 0.28f, 0.3f, 1.f};
const Vec4 kShoe{0.22f, 0.2f, 0.2f, 1.f};
const Vec4 kBelt{0.55f, 0.55f, 0.58f, 1.f};
const Vec4 kHair{0.3f, 0.22f, 0.18f, 1.f};
const Vec4 kEye{0.1f, 0.08f, 0.08f, 1.f};
const Vec4 kLens{1.f, 1.f, 1.f, 1.f};

LoftRing ring(float y, float rx, float rz, Vec4 colour = kPlain, float z = 0.f) {
    return {Vec3(0.f, y, z), Vec2(rx, rz), colour};
}

std::shared_ptr<Mesh> tube(std::vector<LoftRing> rings, int slices = 8) {
    return loft({std::move(rings), slices, 3.f});
}

// A colour change along a tube: the ring repeated at the same height in the new colour.
void band(std::vector<LoftRing>& rings, float y, float rx, float rz, Vec4 from, Vec4 to, float z = 0.f) {
    rings.push_back(ring(y, rx, rz, from, z));
    rings.push_back(ring(y, rx, rz, to, z));
}

std::shared_ptr<Mesh> pelvis() {
    std::vector<LoftRing> r{ring(0.13f, 0.145f, 0.095f, kBelt)};
    band(r, 0.07f, 0.155f, 0.1f, kBelt, kPlain);
    r.push_back(ring(0.f, 0.165f, 0.11f));
    r.push_back(ring(-0.08f, 0.16f, 0.105f));
    r.push_back(ring(-0.14f, 0.1f, 0.08f));
    r.push_back(ring(-0.165f, 0.03f, 0.03f));
    return tube(std::move(r), 10);
}

// From the waist up to the neck; the chest stands a little forward of the spine.
std::shared_ptr<Mesh> torso() {
    return tube(
        {ring(-0.03f, 0.145f, 0.095f), ring(0.1f, 0.15f, 0.1f), ring(0.26f, 0.175f, 0.115f, kPlain, 0.01f),
         ring(0.38f, 0.2f, 0.125f, kPlain, 0.015f), ring(0.47f, 0.195f, 0.105f), ring(0.53f, 0.13f, 0.08f),
         ring(0.57f, 0.055f, 0.052f), ring(0.68f, 0.048f, 0.048f), ring(0.7f, 0.02f, 0.02f)},
        10);
}

std::shared_ptr<Mesh> upperArm() {
    return tube({ring(0.05f, 0.025f, 0.025f), ring(0.03f, 0.055f, 0.055f), ring(-0.02f, 0.064f, 0.062f),
                 ring(-0.13f, 0.058f, 0.056f), ring(-0.26f, 0.046f, 0.046f), ring(-0.3f, 0.042f, 0.042f),
                 ring(-0.33f, 0.02f, 0.02f)});
}

// The forearm and the hand: a gloved hand for the hero, a bare one for a passer-by.
std::shared_ptr<Mesh> lowerArm(BodyStyle style) {
    const Vec4 hand = style == BodyStyle::Hero ? kGlove : kPlain;
    std::vector<LoftRing> r{ring(0.03f, 0.025f, 0.025f), ring(0.01f, 0.046f, 0.046f),
                            ring(-0.08f, 0.05f, 0.048f)};
    band(r, -0.19f, 0.041f, 0.04f, kPlain, hand);
    r.push_back(ring(-0.25f, 0.037f, 0.033f, hand));
    // The palm is flat: wide across, thin front to back.
    r.push_back(ring(-0.29f, 0.048f, 0.03f, hand, 0.005f));
    r.push_back(ring(-0.34f, 0.046f, 0.028f, hand, 0.01f));
    r.push_back(ring(-0.37f, 0.03f, 0.02f, hand, 0.012f));
    r.push_back(ring(-0.385f, 0.008f, 0.008f, hand, 0.012f));
    return tube(std::move(r));
}

std::shared_ptr<Mesh> upperLeg() {
    return tube({ring(0.06f, 0.03f, 0.03f), ring(0.03f, 0.075f, 0.075f), ring(-0.05f, 0.088f, 0.09f),
                 ring(-0.22f, 0.078f, 0.08f), ring(-0.4f, 0.06f, 0.062f), ring(-0.45f, 0.055f, 0.058f),
                 ring(-0.49f, 0.025f, 0.025f)});
}

// The shin, the calf behind it and the foot pointing forward.
std::shared_ptr<Mesh> lowerLeg(BodyStyle style) {
    const bool hero = style == BodyStyle::Hero;
    const Vec4 foot = hero ? kBoot : kShoe;
    std::vector<LoftRing> r{ring(0.04f, 0.03f, 0.03f), ring(0.01f, 0.056f, 0.058f),
                            ring(-0.12f, 0.062f, 0.07f, kPlain, -0.012f)};
    if (hero) {
        band(r, -0.3f, 0.047f, 0.05f, kPlain, foot);
        r.push_back(ring(-0.4f, 0.043f, 0.045f, foot));
    } else {
        r.push_back(ring(-0.3f, 0.045f, 0.048f));
        band(r, -0.4f, 0.041f, 0.043f, kPlain, foot);
    }
    r.push_back(ring(-0.45f, 0.045f, 0.05f, foot));
    r.push_back(ring(-0.47f, 0.02f, 0.02f, foot));
    auto leg = tube(std::move(r));
    // The foot: a loft along +z (a loft along y turned forward), its sole at the leg's end.
    // Ring offsets along the loft's z become heights once turned: they keep the sole flat.
    auto shoe =
        tube({ring(0.f, 0.02f, 0.02f, foot), ring(0.02f, 0.045f, 0.04f, foot), ring(0.1f, 0.05f, 0.04f, foot),
              ring(0.17f, 0.045f, 0.03f, foot, 0.01f), ring(0.2f, 0.02f, 0.015f, foot, 0.025f)});
    const Mat4 forward = glm::translate(Mat4(1.f), Vec3(0.f, -0.44f, -0.06f)) *
                         glm::rotate(Mat4(1.f), glm::radians(90.f), Vec3(1.f, 0.f, 0.f));
    leg->append(*shoe, forward);
    return leg;
}

// The head's rings, in the head bone's space (the neck at 0, the crown at about 0.24).
std::vector<LoftRing> headRings(Vec4 top) {
    return {ring(-0.03f, 0.045f, 0.045f),
            ring(0.02f, 0.055f, 0.06f),
            ring(0.045f, 0.075f, 0.09f, kPlain, 0.012f),
            ring(0.09f, 0.095f, 0.108f, kPlain, 0.01f),
            ring(0.15f, 0.102f, 0.115f, kPlain, 0.005f),
            ring(0.19f, 0.098f, 0.112f, top),
            ring(0.225f, 0.072f, 0.085f, top),
            ring(0.248f, 0.03f, 0.035f, top),
            ring(0.255f, 0.005f, 0.005f, top)};
}

// Where the front of a head's rings lies at a point of the face: the surface point and its
// outward direction, for shapes laid on the face.
struct FacePoint {
    Vec3 position;
    Vec3 normal;
};
FacePoint onFace(const std::vector<LoftRing>& rings, float x, float y) {
    size_t i = 1;
    while (i + 1 < rings.size() && rings[i].centre.y < y) ++i;
    const LoftRing& a = rings[i - 1];
    const LoftRing& b = rings[i];
    const float t = std::clamp((y - a.centre.y) / std::max(b.centre.y - a.centre.y, 1e-4f), 0.f, 1.f);
    const Vec2 radii = glm::mix(a.radii, b.radii, t);
    const float cz = glm::mix(a.centre.z, b.centre.z, t);
    const float u = std::clamp(x / radii.x, -0.98f, 0.98f);
    const float z = cz + radii.y * std::sqrt(1.f - u * u);
    return {Vec3(x, y, z),
            glm::normalize(Vec3(x / (radii.x * radii.x), 0.f, (z - cz) / (radii.y * radii.y)))};
}

// A flat shape laid on the face, a hair off its surface, as a fan round its middle.
void facePatch(Mesh& m, const std::vector<LoftRing>& rings, Vec2 centre, const std::vector<Vec2>& outline,
               bool mirror, Vec4 colour, float lift) {
    const float side = mirror ? -1.f : 1.f;
    auto vertex = [&](Vec2 p) {
        const FacePoint f = onFace(rings, side * p.x, p.y);
        m.positions.push_back(f.position + f.normal * lift);
        m.normals.push_back(f.normal);
        m.uvs.push_back(Vec2(0.5f));
        m.colors.push_back(colour);
        return static_cast<uint32_t>(m.positions.size() - 1);
    };
    const uint32_t middle = vertex(centre);
    std::vector<uint32_t> edge;
    for (Vec2 p : outline) edge.push_back(vertex(centre + p));
    for (size_t k = 0; k < edge.size(); ++k) {
        uint32_t a = middle, b = edge[k], c = edge[(k + 1) % edge.size()];
        const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (glm::dot(face, m.normals[a]) < 0.f) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
}

std::vector<Vec2> circle(float radius, float squash = 1.f) {
    std::vector<Vec2> out;
    for (int k = 0; k < 8; ++k) {
        const float a = 2.f * kPi * static_cast<float>(k) / 8.f;
        out.push_back({radius * std::cos(a), radius * squash * std::sin(a)});
    }
    return out;
}

std::shared_ptr<Mesh> head(BodyStyle style) {
    const bool hero = style == BodyStyle::Hero;
    const auto rings = headRings(hero ? kPlain : kHair);
    auto m = tube(rings, 10);
    if (!hero)
        for (bool left : {false, true})
            facePatch(*m, rings, {0.038f, 0.14f}, circle(0.012f, 0.8f), left, kEye, 0.002f);
    return m;
}

// The lens outlines, for the right eye (x away from the nose), around the eye's middle.
std::vector<Vec2> lensOutline(int shape) {
    switch (shape % 5) {
        case 1:  // narrow slits
            return {{-0.028f, 0.004f}, {0.036f, 0.016f}, {0.04f, 0.002f}, {-0.026f, -0.007f}};
        case 2:  // round
            return circle(0.022f);
        case 3:  // wide, angled
            return {{-0.03f, 0.008f}, {0.046f, 0.03f}, {0.042f, -0.01f}, {-0.024f, -0.014f}};
        case 4:  // small ovals
            return circle(0.016f, 0.75f);
        default:  // large teardrops rising to the temples
            return {{-0.03f, 0.f},    {-0.012f, 0.022f}, {0.024f, 0.03f},
                    {0.042f, 0.012f}, {0.032f, -0.012f}, {0.f, -0.02f}};
    }
}

}  // namespace

std::shared_ptr<Mesh> bodyPart(std::string_view bone, BodyStyle style) {
    std::shared_ptr<Mesh> m;
    if (bone == B::Hips)
        m = pelvis();
    else if (bone == B::Spine)
        m = torso();
    else if (bone == B::Head)
        m = head(style);
    else if (bone == B::LeftUpperArm || bone == B::RightUpperArm)
        m = upperArm();
    else if (bone == B::LeftLowerArm || bone == B::RightLowerArm)
        m = lowerArm(style);
    else if (bone == B::LeftUpperLeg || bone == B::RightUpperLeg)
        m = upperLeg();
    else if (bone == B::LeftLowerLeg || bone == B::RightLowerLeg)
        m = lowerLeg(style);
    if (m) m->name = std::string(bone) + "Flesh";
    return m;
}

std::shared_ptr<Mesh> heroMask(Vec4 colour, int shape) {
    // The head's own shape, a little larger round its middle, in the mask's colour.
    std::vector<LoftRing> rings = headRings(kPlain);
    const Vec3 middle(0.f, 0.12f, 0.01f);
    for (LoftRing& r : rings) {
        r.centre = middle + (r.centre - middle) * 1.07f;
        r.radii *= 1.07f;
        r.colour = colour;
    }
    // Open at the neck: the shell ends above the collar.
    rings.erase(rings.begin());
    auto m = tube(rings, 10);
    for (bool left : {false, true})
        facePatch(*m, rings, {0.044f, 0.155f}, lensOutline(shape), left, kLens, 0.003f);
    m->name = "HeroMask";
    return m;
}

}  // namespace content
