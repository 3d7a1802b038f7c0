#pragma once
// The traffic lights' hardware: a pole at the kerb corner on the right of the cars coming in
// along one road, with a head of three lamps facing them (red on top, amber, green). The dark
// lamps are part of the head; the lit ones are separate objects the traffic light shows.
#include "engine/core/Scene.h"
#include "kits/traffic/TrafficLight.h"

namespace content {

// `away` points from the junction centre along the road the cars come in on.
bm::traffic::LightHead buildLightHead(bm::Scene& scene, bm::Transform& parent, bm::Vec3 junction,
                                      bm::Vec3 away, float roadWidth);

}  // namespace content
