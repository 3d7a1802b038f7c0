#pragma once
// The city's road network as the traffic kit drives it: a chain of road nodes along the centre
// line of every road (one at each end, just inside the junction, and one halfway), a junction
// node at every crossing listing the ways a car can leave it, and the traffic lights of the
// junctions the city marks, with their poles and heads at the corners.
//
// Node chains run from a road's `from` junction to its `to` junction: "Right" drives that way,
// "Left" back. A one-way road is driven Right only.
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"
#include "game/vehicles/AIVehicle.h"

namespace content {

// Where a car can start: in a lane between two nodes, facing the node it drives to.
struct LaneSlot {
    bm::Vec3 position{0.f};
    float yaw = 0.f;
    bm::Ref<bm::Transform> currentNode;
    bm::Ref<bm::Transform> nextNode;
    WayMove wayMove = WayMove::Right;
    bool oneWay = false;
};

struct RoadNetwork {
    std::vector<LaneSlot> lanes;
    int nodes = 0;
    int junctions = 0;
    int trafficLights = 0;
};

// Lane offset from the centre line on a two-way road (the right-hand lanes) and the spread of
// a one-way road's lanes either side of it.
inline constexpr float kLaneSpread = 4.5f;

RoadNetwork buildRoadNetwork(bm::Scene& scene, const CityLayout& city);

}  // namespace content
