#pragma once
// The nine missions as data: what each asks of the player, how long each leg may take, and
// where in the city its places are. The places are worked out from the city's layout, next
// to each mission's start point, so the same missions serve the open world (started at the
// start points) and the mission scene (the hero put at the same points).
#include <array>

#include "content/city/CityLayout.h"

namespace content {

enum class MissionKind {
    Reach,      // get to a destination in time
    Gang,       // walk up to a gang and beat it
    Passenger,  // take the mission car, pick a passenger up, drop her off
    Pizza,      // take the mission car and deliver a pizza
    Rooftop,    // get up onto a roof in time
    Ambush,     // beat a gang with guns, then get clear to a last destination
    Rescue,     // beat the gang holding two citizens: they run free and the mission ends
    Bomb,       // reach the bomb and defuse it
    Showdown,   // the boss's gang, shooters among them
};

struct MissionPlan {
    MissionKind kind = MissionKind::Reach;
    int legSeconds = 60;     // the countdown of each leg
    bm::Vec3 start{0.f};     // the start point
    bm::Vec3 first{0.f};     // the first leg's destination, on the ground (or a roof)
    bm::Vec3 second{0.f};    // the second leg's (the drop-off, or where to get clear to)
    bm::Vec3 carSpawn{0.f};  // the mission car, on the road by the start
    float carYaw = 0.f;
    int enemies = 0;
    int shooters = 0;  // of the enemies, how many fire instead of punching
};

std::array<MissionPlan, 9> planMissions(const CityLayout& city);

}  // namespace content
