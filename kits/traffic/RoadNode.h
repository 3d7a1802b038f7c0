#pragma once
// RoadNode: one point of the road network that traffic drives along. Nodes are chained both
// ways: a vehicle driving "Right" goes from node to `nextNode`, one driving "Left" to
// `previousNode`. A traffic light writes `trafficMode` on the nodes where its cars must wait;
// a car stops there only when it drives against the node's `nodeState` (a car whose own marker
// is "PreviousPoint" stops at a red "NextPoint" node, and the other way round), so one chain of
// nodes carries both directions of a two-way road, each with its own stop lines.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bm::traffic {

enum class TrafficMode : int { Go = 1, Wait = 2, Stop = 3 };

inline constexpr std::string_view kNextPoint = "NextPoint";
inline constexpr std::string_view kPreviousPoint = "PreviousPoint";
inline constexpr std::string_view kOneWay = "OnWay";
inline constexpr std::string_view kTwoWay = "TwoWay";

class RoadNode : public Behaviour {
public:
    Ref<Transform> previousNode;
    Ref<Transform> nextNode;
    // Half the width drivers spread over: a one-way road's lanes lie within ±widthDistance of
    // the node line, a two-way road's on the right of it.
    float widthDistance = 6.f;
    TrafficMode trafficMode = TrafficMode::Go;
    std::string nodeState{kNextPoint};
    std::string mode{kTwoWay};

    bool oneWay() const { return mode == kOneWay; }
};

// True when one marker is "NextPoint" and the other "PreviousPoint".
bool oppositeMarkers(std::string_view a, std::string_view b);

}  // namespace bm::traffic
