#pragma once
// The city's pedestrians as the traffic controller's kind of people: the mannequin in a dozen
// and a half outfits, appearing on the sidewalks in a ring round the hero, out of his sight,
// and sent out again from the pool once the clean-up has taken them away. A pedestrian knocked
// down or killed is not sent out again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kits/traffic/TrafficController.h"
#include "kits/traffic/TrafficKind.h"

namespace content {

class CityPedestrians : public bm::traffic::TrafficKind {
public:
    static constexpr int kOutfits = 18;

    CityPedestrians();
    // The templates, made while the scene is built (copies are made in play).
    void buildTemplates(bm::Scene& scene);

    bool pickPlace(bm::Vec3 around, float nearest, float farthest, bm::Rng& rng,
                   bm::traffic::SpawnPlace& place) override;
    bm::GameObject& create() override;
    void prepare(bm::GameObject& root, const bm::traffic::SpawnPlace& place) override;
    bool reusable(const bm::GameObject& root) const override;

private:
    std::vector<bm::Ref<bm::GameObject>> templates_;
    int made_ = 0;
    bm::Rng rng_{0x9e3779b97f4a7c15ull};
};

// The city's people join the controller at the density "traffic.pedestrians" asks for.
void addCityPedestrians(bm::Scene& scene, bm::traffic::TrafficController& controller);

}  // namespace content
