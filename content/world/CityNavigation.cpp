#include "content/world/CityNavigation.h"

namespace content {

using namespace bm;

NavMeshInput cityNavInput(const CityLayout& city) {
    NavMeshInput input;
    input.addQuad(Vec3(0.f), Vec2(city.halfExtent * 2.f));
    for (const Box& slab : city.sidewalks)
        input.addQuad(slab.center + Vec3(0.f, slab.size.y * 0.5f, 0.f), Vec2(slab.size.x, slab.size.z));
    for (const Building& b : city.buildings)
        input.addObstacle(b.box.center - b.box.size * 0.5f, b.box.center + b.box.size * 0.5f);
    return input;
}

NavMeshBuildSettings cityNavSettings() {
    NavMeshBuildSettings s;
    s.cellSize = 0.5f;
    s.partition = NavPartition::Layers;
    return s;
}

}  // namespace content
