#include "content/world/CityNavigation.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace bm;

namespace {

constexpr float kCrossingDepth = 3.f;  // along the road, as painted
// A crossing reaches this far under the slabs on either side, so the two always join.
constexpr float kCrossingOverlap = 0.5f;

}  // namespace

NavMeshInput cityNavInput(const CityLayout& city) {
    NavMeshInput input;
    // Each road from junction centre to junction centre, widened over the junction boxes.
    for (const RoadSegment& r : city.roads) {
        const Vec3 span = r.to - r.from;
        const Vec2 size = std::fabs(span.x) > std::fabs(span.z) ? Vec2(std::fabs(span.x) + r.width, r.width)
                                                                : Vec2(r.width, std::fabs(span.z) + r.width);
        input.addQuad((r.from + r.to) * 0.5f, size, kNavRoadArea);
    }
    for (const Crossing& x : city.crossings) {
        // Into the slabs on either side, but never past the city's edge.
        const float along = x.alongX ? x.position.z : x.position.x;
        const float low = std::max(along - x.length * 0.5f - kCrossingOverlap, -city.halfExtent);
        const float high = std::min(along + x.length * 0.5f + kCrossingOverlap, city.halfExtent);
        const float middle = (low + high) * 0.5f, across = high - low;
        const Vec3 centre = x.alongX ? Vec3(x.position.x, 0.f, middle) : Vec3(middle, 0.f, x.position.z);
        const Vec2 size = x.alongX ? Vec2(kCrossingDepth, across) : Vec2(across, kCrossingDepth);
        input.addQuad(centre, size, kNavCrossingArea);
    }
    for (const Box& slab : city.sidewalks)
        input.addQuad(slab.center + Vec3(0.f, slab.size.y * 0.5f, 0.f), Vec2(slab.size.x, slab.size.z));
    for (const Building& b : city.buildings)
        input.addObstacle(b.box.center - b.box.size * 0.5f, b.box.center + b.box.size * 0.5f);
    return input;
}

NavMeshBuildSettings cityNavSettings() {
    NavMeshBuildSettings s;
    s.cellSize = 0.5f;
    s.partition = NavPartition::Watershed;
    return s;
}

}  // namespace content
