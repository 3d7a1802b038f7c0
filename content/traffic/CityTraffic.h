#pragma once
// The open world's traffic: the road network, the traffic controller that holds the hero, and
// the city's cars as its vehicle kind, at the density the settings ask for.
//
// Settings: "traffic.cars" (vehicles kept round the hero, default 40) and
// "traffic.pedestrians" (people, default 100; their kind joins the same controller).
#include "content/city/CityLayout.h"
#include "content/traffic/RoadNetwork.h"
#include "engine/core/Scene.h"
#include "kits/traffic/TrafficController.h"

namespace content {

class TrafficCars;

struct CityTraffic {
    bm::Ref<bm::traffic::TrafficController> controller;
    TrafficCars* cars = nullptr;  // owned by the controller
    RoadNetwork network;
};

inline constexpr int kDefaultTrafficCars = 40;
inline constexpr int kDefaultTrafficPedestrians = 100;
inline constexpr int kMaxTrafficDensity = 400;

// The density the settings give for a kind (0..kMaxTrafficDensity).
int trafficDensity(bm::traffic::TrafficCount count);

CityTraffic buildCityTraffic(bm::Scene& scene, const CityLayout& city, bm::Transform& hero);

}  // namespace content
