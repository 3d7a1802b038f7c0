#include "content/traffic/RoadNetwork.h"

#include <cmath>

#include "content/traffic/TrafficLightHeads.h"
#include "content/world/SceneParts.h"
#include "engine/core/Str.h"
#include "kits/traffic/RoadJunction.h"
#include "kits/traffic/RoadNode.h"
#include "kits/traffic/TrafficLight.h"

namespace content {

using namespace bm;
using namespace bm::traffic;

namespace {

// The end nodes sit this far in from the junction centre (the edge of the junction box): a
// car reaches one 10 m before it, so a red light holds it short of the crossing.
float endInset(const CityLayout& city) {
    return city.config.roadWidth * 0.5f;
}

struct RoadNodes {
    RoadNode* first = nullptr;  // by the `from` junction; a Right exit, a Left stop line
    RoadNode* middle = nullptr;
    RoadNode* last = nullptr;  // by the `to` junction; a Left exit, a Right stop line
};

Vec3 rightOf(Vec3 heading) {
    return Vec3(heading.z, 0.f, -heading.x);
}
float yawOf(Vec3 heading) {
    return std::atan2(heading.x, heading.z) * kRad2Deg;
}

RoadNode& node(Scene& scene, Transform& parent, const std::string& name, Vec3 at, const RoadSegment& road,
               std::string_view state) {
    GameObject& o = parts::object(scene, name, {at}, &parent);
    auto& n = o.addComponent<RoadNode>();
    n.widthDistance = kLaneSpread;
    n.mode = road.oneWay ? kOneWay : kTwoWay;
    n.nodeState = state;
    return n;
}

void link(RoadNode& a, RoadNode& b) {
    a.nextNode = &b.transform();
    b.previousNode = &a.transform();
}

// Two slots per lane direction, halfway between the nodes.
void addLanes(RoadNetwork& net, const RoadSegment& road, const RoadNodes& n) {
    const Vec3 dir = Vector3::normalized(road.to - road.from);
    const auto add = [&](RoadNode& a, RoadNode& b, WayMove way, float offset) {
        const Vec3 heading = way == WayMove::Right ? dir : -dir;
        LaneSlot s;
        s.position = (a.transform().position() + b.transform().position()) * 0.5f + rightOf(heading) * offset;
        s.position.y = 0.05f;
        s.yaw = yawOf(heading);
        s.currentNode = &a.transform();
        s.nextNode = &b.transform();
        s.wayMove = way;
        s.oneWay = road.oneWay;
        net.lanes.push_back(s);
    };
    if (road.oneWay) {
        add(*n.first, *n.middle, WayMove::Right, -kLaneSpread * 0.5f);
        add(*n.middle, *n.last, WayMove::Right, kLaneSpread * 0.5f);
        return;
    }
    const float lane = kLaneSpread * 0.85f;
    add(*n.first, *n.middle, WayMove::Right, lane);
    add(*n.middle, *n.last, WayMove::Right, lane);
    add(*n.last, *n.middle, WayMove::Left, lane);
    add(*n.middle, *n.first, WayMove::Left, lane);
}

}  // namespace

RoadNetwork buildRoadNetwork(Scene& scene, const CityLayout& city) {
    RoadNetwork net;
    Transform& root = parts::object(scene, "RoadNetwork").transform();
    std::vector<RoadJunction*> junctions;
    for (size_t j = 0; j < city.junctions.size(); ++j) {
        GameObject& o = parts::object(scene, str("Junction_", j), {city.junctions[j].position}, &root);
        junctions.push_back(&o.addComponent<RoadJunction>());
    }
    net.junctions = static_cast<int>(junctions.size());

    const float inset = endInset(city);
    std::vector<RoadNodes> roads;
    for (size_t r = 0; r < city.roads.size(); ++r) {
        const RoadSegment& road = city.roads[r];
        const Vec3 dir = Vector3::normalized(road.to - road.from);
        const float length = Vector3::distance(road.from, road.to);
        RoadNodes n;
        // Exit nodes are named by the way a car leaves the junction along them: "1" follows
        // the chain, "2" runs back along it.
        n.first = &node(scene, root, "1", road.from + dir * inset, road, kPreviousPoint);
        n.middle = &node(scene, root, str("Road_", r), road.from + dir * (length * 0.5f), road, kNextPoint);
        n.last = &node(scene, root, "2", road.to - dir * inset, road, kNextPoint);
        link(*n.first, *n.middle);
        link(*n.middle, *n.last);
        if (road.fromJunction >= 0) n.first->previousNode = &junctions[road.fromJunction]->transform();
        if (road.toJunction >= 0) n.last->nextNode = &junctions[road.toJunction]->transform();
        net.nodes += 3;
        addLanes(net, road, n);
        roads.push_back(n);
    }

    for (size_t j = 0; j < city.junctions.size(); ++j) {
        const Junction& at = city.junctions[j];
        RoadJunction& junction = *junctions[j];
        TrafficLight* light = nullptr;
        if (at.trafficLights) {
            light = &junction.gameObject().addComponent<TrafficLight>();
            // Neighbouring lights out of step, the same way on every run.
            light->offset = std::fmod(static_cast<float>(j) * 7.3f, light->cycleSeconds());
            ++net.trafficLights;
        }
        for (int s : at.segments) {
            const RoadSegment& road = city.roads[static_cast<size_t>(s)];
            const RoadNodes& n = roads[static_cast<size_t>(s)];
            const bool leavesFrom = road.fromJunction == static_cast<int>(j);
            if (leavesFrom)
                junction.addWay(n.first->transform(), road.oneWay ? 0 : 1);
            else if (!road.oneWay)
                junction.addWay(n.last->transform(), 1);
            if (!light) continue;
            // The stop line of the cars coming in along this road, if any come in.
            RoadNode* stop = leavesFrom ? (road.oneWay ? nullptr : n.first) : n.last;
            if (!stop) continue;
            const bool alongX = std::fabs(road.to.x - road.from.x) > std::fabs(road.to.z - road.from.z);
            (alongX ? light->phaseA : light->phaseB).push_back(stop);
            const Vec3 away = Vector3::normalized((leavesFrom ? road.to : road.from) - at.position);
            (alongX ? light->headsA : light->headsB)
                .push_back(buildLightHead(scene, root, at.position, away, city.config.roadWidth));
        }
    }
    return net;
}

}  // namespace content
