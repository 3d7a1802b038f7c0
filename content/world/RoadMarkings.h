#pragma once
// The paint on the roads, from the road layout: dashed lane lines, the double centre line of
// two-way roads and the zebra crossings at every junction approach. Each kind of paint is one
// merged mesh, so all the markings of the city cost three draw calls.
#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

void buildRoadMarkings(bm::Scene& scene, const CityLayout& city);

}  // namespace content
