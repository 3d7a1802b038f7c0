#pragma once
// What the open world's navigation mesh is built from: the walkable city alone, straight from
// the layout. The streets (the roads inside the city's edge, none of the open land beyond
// it), the raised block slabs with the park and the square, the zebra crossings, and every
// building as a closed volume. Street props are left out: they are small enough for agents
// to steer round, and a thousand of them would punch a thousand holes in the mesh.
//
// Areas: the slabs are the default area (mask 1: where pedestrians pick their targets), the
// roads are kNavRoadArea and the crossings kNavCrossingArea, so a walker whose mask leaves the
// roads out crosses the street at the crossings only. Anything with every area (the hero's
// guidance line) still finds its way over the roads.
//
// Made from the layout and not from the scene's colliders, so the same input can be built on
// a worker thread before the scene exists (while the splash and the menu show), and the
// scene's own load then finds the mesh ready.
#include "content/city/CityLayout.h"
#include "engine/nav/NavMeshInput.h"

namespace content {

inline constexpr int kNavRoadArea = 1;
// Higher than the road's: where the two lie together the crossing wins.
inline constexpr int kNavCrossingArea = 2;
// The sidewalks, the park, the square and the crossings: where pedestrians walk.
inline constexpr int kPedestrianAreaMask = 1 | (1 << kNavCrossingArea);

bm::NavMeshInput cityNavInput(const CityLayout& city);
// The city's streets and sidewalks are metres wide and flat: half-metre cells serve them as
// well as the finer defaults, at a fraction of the build time. Watershed regions, because the
// layer partition joins neighbouring cells of different areas into one region (the slabs
// would take the roads' area).
bm::NavMeshBuildSettings cityNavSettings();

}  // namespace content
