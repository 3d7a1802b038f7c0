/*
 * Puts the city's traffic together in dependency order: roads, then the controller that follows
 * the hero, then the cars that drive on the lanes. The pieces are returned so that other kinds can
 * join the same controller.
 */
#include "content/traffic/CityTraffic.h"

#include <memory>

#include "content/traffic/TrafficCars.h"
#include "content/world/SceneParts.h"
#include "engine/core/Settings.h"

namespace content {

using namespace bm;
using namespace bm::traffic;

int trafficDensity(TrafficCount count) {
    if (count == TrafficCount::Humans)
        return static_cast<int>(Settings::getClampedInteger("traffic.pedestrians", kDefaultTrafficPedestrians,
                                                            0, kMaxTrafficDensity));
    return static_cast<int>(
        Settings::getClampedInteger("traffic.cars", kDefaultTrafficCars, 0, kMaxTrafficDensity));
}

CityTraffic buildCityTraffic(Scene& scene, const CityLayout& city, Transform& hero) {
    CityTraffic out;
    out.network = buildRoadNetwork(scene, city);
    auto& controller = parts::object(scene, "TrafficController").addComponent<TrafficController>();
    controller.player = &hero;
    // Takes the finished network's lanes, so the roads must be built before this.
    auto cars = std::make_unique<TrafficCars>(out.network.lanes);
    cars->density = trafficDensity(TrafficCount::Vehicles);
    cars->buildTemplates(scene);
    // The plain pointer is taken before the move, which leaves `cars` empty; from then on the
    // controller owns the object.
    out.cars = cars.get();
    controller.addKind(std::move(cars));
    out.controller = &controller;
    return out;
}

}  // namespace content
