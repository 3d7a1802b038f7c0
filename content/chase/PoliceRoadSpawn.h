#pragma once
// Where the police come from in the city. The police spawner sends its cars 50 m ahead of the
// point it is given; 50 m ahead of the hero is as often inside a block as on a street, so this
// point keeps itself 50 m short of the street nearest to that spot, looking at it from the
// hero's side: the cars appear on the street, facing away from him, and turn to give chase.
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"

namespace content {

class PoliceRoadSpawn : public bm::Behaviour {
public:
    bm::Ref<bm::Transform> hero;
    std::vector<RoadSegment> roads;
    float ahead = 50.f;  // as far ahead as the spawner sends its cars

    void lateUpdate() override;
    // The point on a road's centre line nearest `p` (p itself when there is no road).
    bm::Vec3 nearestRoadPoint(bm::Vec3 p) const;
};

}  // namespace content
