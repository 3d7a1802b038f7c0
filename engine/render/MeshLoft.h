#pragma once
// A closed tube made in code from rings stacked along y: each ring is an ellipse in the xz
// plane around its own centre, and each end is closed by a point on the axis. Limbs, torsos,
// heads and hands of low-poly characters are lofts: a few rings with chosen widths read as a
// shape where a capsule reads as a pill.
//
// The rings run in the order given (y may rise or fall); every vertex of a ring takes the
// ring's colour, so a colour change is sharp when two rings share one height. uvs run round
// the tube (u, one seam at the back) and along it (v, by length, times `vPerMetre`).
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace bm {

struct LoftRing {
    Vec3 centre{0.f};
    Vec2 radii{0.05f};  // along x and along z
    Vec4 colour{1.f};
};

struct LoftDef {
    std::vector<LoftRing> rings;  // at least two
    int slices = 8;
    float vPerMetre = 2.f;
};

std::shared_ptr<Mesh> loft(const LoftDef& def);

}  // namespace bm
