/*
 * Paints a top-down picture of the city into a byte buffer and wraps it in a texture. Painter
 * turns rectangles in metres into pixel ranges, and paintCityMap calls it layer by layer, from the
 * ground up to the roofs. Nothing is blended: a later fill replaces what lies under it, so the
 * order of the passes decides what shows.
 */
#include "content/world/CityMapPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SlicedBuild.h"

namespace content {

using namespace bm;

namespace {

const Vec4 kGround{0.16f, 0.2f, 0.17f, 1.f};
const Vec4 kRoad{0.36f, 0.38f, 0.42f, 1.f};
const Vec4 kStripe{0.85f, 0.86f, 0.8f, 1.f};
const Vec4 kSidewalk{0.5f, 0.5f, 0.48f, 1.f};
const Vec4 kPark{0.24f, 0.5f, 0.24f, 1.f};
const Vec4 kSquare{0.72f, 0.64f, 0.5f, 1.f};
const Vec4 kBuilding{0.13f, 0.16f, 0.24f, 1.f};
const Vec4 kRoof{0.2f, 0.25f, 0.36f, 1.f};

struct Painter {
    std::vector<uint8_t> rgba;
    int size;
    float half;
    // Metres to pixels: x east along a row, z north down the rows (row 0 is the south edge,
    // where a plane's texture starts).
    float toPixels(float metres) const { return metres / (2.f * half) * static_cast<float>(size); }
    // Low edges round down and high edges round up, so a thin strip is not lost, and the result is
    // clipped to the picture. With a half extent of 240 m and 1024 pixels a metre is about 2.13
    // pixels, so a 0.8 m stripe covers two or three.
    void fill(float minX, float minZ, float maxX, float maxZ, Vec4 c) {
        const int x0 = std::max(0, static_cast<int>(std::floor(toPixels(minX + half))));
        const int x1 = std::min(size, static_cast<int>(std::ceil(toPixels(maxX + half))));
        const int y0 = std::max(0, static_cast<int>(std::floor(toPixels(minZ + half))));
        const int y1 = std::min(size, static_cast<int>(std::ceil(toPixels(maxZ + half))));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
                // Adding 0.5 before the cast rounds to the nearest byte: 0.36 becomes 91.8 and is
                // stored as 92.
                for (int k = 0; k < 4; ++k)
                    p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.f, 1.f) * 255.f + 0.5f);
            }
    }
    void box(const Box& b, Vec4 c, float inset = 0.f) {
        fill(b.center.x - b.size.x * 0.5f + inset, b.center.z - b.size.z * 0.5f + inset,
             b.center.x + b.size.x * 0.5f - inset, b.center.z + b.size.z * 0.5f - inset, c);
    }
};

}  // namespace

CityMapPicture paintCityMap(const CityLayout& city, int pixels) {
    CityMapPicture out;
    out.halfExtent = city.halfExtent + 40.f;
    Painter p{std::vector<uint8_t>(static_cast<size_t>(pixels) * pixels * 4), pixels, out.halfExtent};
    // Painted in parts: a scene loading in the background draws a frame between them.
    p.fill(-p.half, -p.half, p.half, p.half, kGround);
    SlicedBuild::yield();
    for (const Box& s : city.sidewalks) p.box(s, kSidewalk);
    p.box(city.park, kPark);
    p.box(city.square, kSquare);
    SlicedBuild::yield();
    for (const RoadSegment& r : city.roads) {
        // The half width is added at the ends as well, so roads that meet at a junction's centre
        // also fill its corners.
        const float w = r.width * 0.5f;
        const Vec3 lo = glm::min(r.from, r.to), hi = glm::max(r.from, r.to);
        p.fill(lo.x - w, lo.z - w, hi.x + w, hi.z + w, kRoad);
    }
    SlicedBuild::yield();
    // The centre lines, between the junctions.
    for (const RoadSegment& r : city.roads) {
        const Vec3 lo = glm::min(r.from, r.to), hi = glm::max(r.from, r.to);
        // Roads are taken to run along x or z. The lines get a pass of their own so that no road
        // painted later covers them.
        const bool alongX = hi.x - lo.x > hi.z - lo.z;
        const float gap = r.width * 0.5f;
        if (alongX)
            p.fill(lo.x + gap, lo.z - 0.4f, hi.x - gap, lo.z + 0.4f, kStripe);
        else
            p.fill(lo.x - 0.4f, lo.z + gap, lo.x + 0.4f, hi.z - gap, kStripe);
    }
    SlicedBuild::yield();
    // Buildings with a lighter roof inside a dark rim, so neighbours stay apart.
    for (const Building& b : city.buildings) {
        p.box(b.box, kBuilding);
        p.box(b.box, kRoof, 1.5f);
    }
    // The pixels are moved out here, so the painter must not fill anything afterwards.
    out.texture = std::make_shared<Texture>(pixels, pixels, std::move(p.rgba));
    out.texture->name = "city_map";
    out.texture->wrap = Texture::Wrap::Clamp;
    return out;
}

}  // namespace content
