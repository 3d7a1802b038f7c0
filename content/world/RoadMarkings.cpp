/*
 * One unit quad is stamped into three meshes, with laneLines() run for each road and crossing()
 * for each crossing. The stamps are already in world coordinates, so the finished meshes go into
 * the scene with a default pose. The height of the roads is ignored: all paint lies at
 * kPaintHeight.
 */
#include "content/world/RoadMarkings.h"

#include <cmath>

#include "content/world/SceneParts.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

namespace {

constexpr float kPaintHeight = 0.02f;  // just above the asphalt, so it never flickers
constexpr float kLineWidth = 0.18f;
constexpr float kDash = 3.f, kGap = 3.f;
constexpr float kCrossingDepth = 3.f;  // along the road
constexpr float kStripe = 0.5f, kStripeGap = 0.6f;

// Adds one flat painted rectangle centred at `centre`, `along` metres in the road's direction.
void paint(Mesh& into, const Mesh& quad, Vec3 centre, Vec3 dir, float along, float across) {
    // A road along +Z gives 0 degrees and one along +X gives 90, so the quad's Z side follows the
    // road.
    const float yaw = std::atan2(dir.x, dir.z) * kRad2Deg;
    into.append(quad, parts::at(Vec3(centre.x, kPaintHeight, centre.z), Vec3(across, 1.f, along),
                                Vec3(0.f, yaw, 0.f)));
}

void laneLines(Mesh& white, Mesh& yellow, const Mesh& quad, const RoadSegment& road) {
    // A road 12 m wide with two lanes each way has 3 m lanes. There must be at least one lane each
    // way.
    const float lane = road.width / (2.f * static_cast<float>(road.lanesEachWay));
    const Vec3 dir = glm::normalize(road.to - road.from);
    const Vec3 right(dir.z, 0.f, -dir.x);
    // Paint runs between the crossings at both ends.
    const float clear = road.width * 0.5f + kCrossingDepth + 3.f;
    // On that road 12 m stay clear at each end, so 100 m of road carries 76 m of paint. A road too
    // short for both gaps gets none.
    const float length = glm::length(road.to - road.from) - 2.f * clear;
    if (length <= 0.f) return;
    const Vec3 start = road.from + dir * clear;
    const int lanes = 2 * road.lanesEachWay;
    // Only the borders between lanes are painted, not the road's edges: four lanes give offsets of
    // -3, 0 and 3.
    for (int k = 1; k < lanes; ++k) {
        const float offset = -road.width * 0.5f + lane * static_cast<float>(k);
        const bool centre = k == road.lanesEachWay;
        if (centre && !road.oneWay) {
            for (float side : {-0.15f, 0.15f})
                paint(yellow, quad, start + dir * (length * 0.5f) + right * (offset + side), dir, length,
                      kLineWidth);
            continue;
        }
        // Only whole dashes are laid: 76 m takes 13, the last from 72 to 75.
        for (float t = 0.f; t + kDash <= length; t += kDash + kGap)
            paint(white, quad, start + dir * (t + kDash * 0.5f) + right * offset, dir, kDash, kLineWidth);
    }
}

void crossing(Mesh& white, const Mesh& quad, const Crossing& x) {
    // The stripes lie along the road they cross and are spread across its width.
    const Vec3 along = x.alongX ? Vec3(1.f, 0.f, 0.f) : Vec3(0.f, 0.f, 1.f);
    const Vec3 across(along.z, 0.f, along.x);
    const float pitch = kStripe + kStripeGap;
    // Rounds down to whole stripes, centred on the crossing. A length of 13 gives 10 stripes with
    // centres from -4.95 to 4.95, and one below 2.1 gives none.
    const int count = static_cast<int>((x.length - 1.f) / pitch);
    const float first = -0.5f * pitch * static_cast<float>(count - 1);
    for (int k = 0; k < count; ++k)
        paint(white, quad, x.position + across * (first + pitch * static_cast<float>(k)), along,
              kCrossingDepth, kStripe);
}

}  // namespace

void buildRoadMarkings(Scene& scene, const CityLayout& city) {
    const auto quad = MeshShapes::plane(Vec2(1.f));
    auto white = std::make_shared<Mesh>(), yellow = std::make_shared<Mesh>(),
         zebra = std::make_shared<Mesh>();
    white->name = "LaneLines";
    yellow->name = "CentreLines";
    zebra->name = "Crossings";
    for (const RoadSegment& road : city.roads) laneLines(*white, *yellow, *quad, road);
    for (const Crossing& x : city.crossings) crossing(*zebra, *quad, x);
    auto paintWhite = parts::lit({0.92f, 0.92f, 0.9f, 1.f});
    parts::meshObject(scene, "LaneLines", white, paintWhite, {}, true);
    parts::meshObject(scene, "CentreLines", yellow, parts::lit({0.95f, 0.78f, 0.15f, 1.f}), {}, true);
    parts::meshObject(scene, "Crossings", zebra, paintWhite, {}, true);
}

}  // namespace content
