/*
 * Turns the recipe table and the city layout into nine plans. For each mission planMissions takes
 * the recipe and the start point of the same index, searches the roads for the car's place, then
 * picks the first place from the start and the second from the first, so that order matters. The
 * searches scan the whole layout, keep the best match and fall back to the point they were given
 * when there is nothing to choose from.
 */
#include "content/missions/MissionPlan.h"

#include <cmath>
#include <limits>

namespace content {

using namespace bm;

namespace {

// Ignores height, so a roof and the street below it count as the same place.
float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The junction whose distance from `from` is nearest `wanted` metres.
Vec3 junctionAbout(const CityLayout& city, Vec3 from, float wanted) {
    Vec3 best = from;
    float bestError = std::numeric_limits<float>::max();
    for (const Junction& j : city.junctions) {
        // The error is taken both ways: for a wanted 110 m, a junction at 100 m (error 10) beats
        // one at 125 m (error 15). On a tie the earlier junction stays.
        const float error = std::fabs(flatDistance(j.position, from) - wanted);
        if (error < bestError) {
            bestError = error;
            best = j.position;
        }
    }
    best.y = 0.f;
    return best;
}

// The kerb lane of the road nearest `from`, at its closest point, and the road's heading.
Vec3 kerbBeside(const CityLayout& city, Vec3 from, float& yaw) {
    Vec3 best = from;
    float bestDistance = std::numeric_limits<float>::max();
    for (const RoadSegment& r : city.roads) {
        const Vec3 along = r.to - r.from;
        const float length2 = along.x * along.x + along.z * along.z;
        // Skips roads of almost no length, which would make the division below blow up.
        if (length2 < 1e-4f) continue;
        // Clear of the junctions at both ends.
        float t = ((from.x - r.from.x) * along.x + (from.z - r.from.z) * along.z) / length2;
        // On a 100 m road this keeps the car between 30 m and 70 m along.
        t = std::fmin(std::fmax(t, 0.3f), 0.7f);
        const Vec3 centre = r.from + along * t;
        const float d = flatDistance(centre, from);
        if (d >= bestDistance) continue;
        bestDistance = d;
        const Vec3 dir = along / std::sqrt(length2);
        const Vec3 right(dir.z, 0.f, -dir.x);
        // A quarter of the width from the centre line is the middle of the right-hand half: 3 m
        // out on a 12 m road.
        best = centre + right * (r.width * 0.25f);
        best.y = 0.f;
        // Heading 0 is along +z and 90 along +x. With no usable road `yaw` keeps the caller's
        // value.
        yaw = std::atan2(dir.x, dir.z) * kRad2Deg;
    }
    return best;
}

// The roof of the building nearest `from`.
Vec3 roofNear(const CityLayout& city, Vec3 from) {
    Vec3 best = from;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Building& b : city.buildings) {
        const float d = flatDistance(b.box.center, from);
        if (d >= bestDistance) continue;
        bestDistance = d;
        // The box's centre plus half its height is the level of its top.
        best = b.box.center + Vec3(0.f, b.box.size.y * 0.5f, 0.f);
    }
    return best;
}

struct Recipe {
    MissionKind kind;
    int legSeconds;
    float firstDistance, secondDistance;  // metres from the start, and from the first place
    int enemies, shooters;
};

// In mission order: the headlines of the menu tell the same story.
constexpr Recipe kRecipes[9] = {
    {MissionKind::Reach, 90, 110.f, 0.f, 0, 0},      {MissionKind::Gang, 120, 60.f, 0.f, 3, 0},
    {MissionKind::Passenger, 90, 70.f, 120.f, 0, 0}, {MissionKind::Pizza, 90, 120.f, 0.f, 0, 0},
    {MissionKind::Rooftop, 120, 0.f, 0.f, 0, 0},     {MissionKind::Ambush, 150, 60.f, 60.f, 4, 2},
    {MissionKind::Rescue, 150, 70.f, 0.f, 3, 0},     {MissionKind::Bomb, 75, 130.f, 0.f, 0, 0},
    {MissionKind::Showdown, 180, 90.f, 0.f, 5, 2},
};

}  // namespace

std::array<MissionPlan, 9> planMissions(const CityLayout& city) {
    std::array<MissionPlan, 9> plans;
    for (size_t m = 0; m < plans.size(); ++m) {
        const Recipe& r = kRecipes[m];
        MissionPlan& p = plans[m];
        p.kind = r.kind;
        p.legSeconds = r.legSeconds;
        p.start = city.missionStarts[m];
        p.enemies = r.enemies;
        p.shooters = r.shooters;
        p.carSpawn = kerbBeside(city, p.start, p.carYaw);
        p.first = r.kind == MissionKind::Rooftop ? roofNear(city, p.start)
                                                 : junctionAbout(city, p.start, r.firstDistance);
        // A second distance of 0 gives the junction nearest the first place: that junction itself,
        // or for the rooftop mission one on the ground near the building.
        p.second = junctionAbout(city, p.first, r.secondDistance);
    }
    return plans;
}

}  // namespace content
