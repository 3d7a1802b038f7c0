#pragma once
// The city's cars as the traffic controller's vehicle kind: saloons, hatchbacks, taxis and the
// odd sports car in town colours, each one a real vehicle of the game the hero can take, with a
// traffic driver, a horn and the distance clean-up. They appear in a lane of the road network
// between two of its nodes, facing the way that lane runs.
#include <vector>

#include "engine/core/Scene.h"

#include "content/traffic/RoadNetwork.h"
#include "kits/traffic/TrafficKind.h"

namespace content {

class TrafficCars : public bm::traffic::TrafficKind {
public:
    explicit TrafficCars(std::vector<LaneSlot> lanes);
    // The car templates, made while the scene is built (copies are made in play).
    void buildTemplates(bm::Scene& scene);

    bool pickPlace(bm::Vec3 around, float minDistance, float maxDistance, bm::Rng& rng,
                   bm::traffic::SpawnPlace& place) override;
    bm::GameObject& create() override;
    void prepare(bm::GameObject& root, const bm::traffic::SpawnPlace& place) override;
    bool reusable(const bm::GameObject& root) const override;

    const std::vector<LaneSlot>& lanes() const { return lanes_; }

private:
    std::vector<LaneSlot> lanes_;
    std::vector<bm::Ref<bm::GameObject>> templates_;
    std::vector<int> ring_;  // the lanes in the ring round ringCentre_
    bm::Vec3 ringCentre_{0.f};
    float ringMin_ = 0.f, ringMax_ = 0.f;
    bool ringValid_ = false;
    int made_ = 0;
};

// The layers a traffic driver's feelers see: everything solid above the road surface.
bm::LayerMask trafficFeelerLayers();

}  // namespace content
