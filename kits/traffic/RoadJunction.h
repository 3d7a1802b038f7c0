#pragma once
// RoadJunction: a node where roads meet, carried instead of a RoadNode. It lists its exits:
// `ways` of them (1 to 4), `way1`..`way4` the first node of each, `way1Mode`..`way4Mode` 0
// where that exit is a one-way road. Each exit node's object name is a whole number saying
// which way a car leaves along it: 1 follows the nodes' `nextNode` ("Right"), 2 or more their
// `previousNode` ("Left").
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "kits/traffic/JunctionOccupancy.h"

namespace bm::traffic {

class RoadJunction : public Behaviour {
public:
    static constexpr int kMaxWays = 4;

    int ways = 0;
    Ref<Transform> way1, way2, way3, way4;
    int way1Mode = 1, way2Mode = 1, way3Mode = 1, way4Mode = 1;
    // The vehicles let in and not yet out, so crossing streams take turns.
    JunctionOccupancy occupancy;

    // Exit 1..4 (null for any other number or an unset exit) and its mode.
    Transform* way(int number) const;
    int wayMode(int number) const;
    // Appends an exit (ignored once four are set).
    void addWay(Transform& node, int mode);
};

// The whole number an exit node is named by ("1", "2"); nothing for any other name.
std::optional<int> exitNumber(std::string_view name);

}  // namespace bm::traffic
