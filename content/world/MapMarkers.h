#pragma once
// The maps' world: the city's picture on a plane far under the city (no other camera reaches
// that far), the markers drawn on it, and the two map cameras that look down at it. Only the
// markers move; the city is painted once.
#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace content {

inline constexpr float kMapPlaneHeight = -2000.f;

struct MapWorld {
    bm::Ref<bm::GameObject> plane;
    bm::Ref<bm::GameObject> playerIcon;  // template of the hero's arrow
    bm::Ref<bm::Camera> miniMapView, bigMapView;
    float halfExtent = 0.f;  // metres from the city's centre to the picture's edge
};

MapWorld buildMapWorld(bm::Scene& scene, const CityLayout& city);

// A flat marker on the map over a place that stays put (a mission's start): it shows while
// `place` does.
void addPlaceMarker(bm::GameObject& place, bm::Vec4 colour);
// A marker that rides with a vehicle (a police car), turned with its heading.
void addRidingMarker(bm::GameObject& vehicle, bm::Vec4 colour);

}  // namespace content
