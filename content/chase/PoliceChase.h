#pragma once
// The police of the open world, on the hero's police spawner: two spawn groups of one police car
// each (a new chase sends two cars, a wrecked wave is followed by two more 5 s later), the
// ground the cars keep to, and the point on the nearest street where they appear.
#include "content/city/CityLayout.h"

namespace bm {
class Scene;
}
class police_Activated;

namespace content {

void addPoliceChase(bm::Scene& scene, police_Activated& police, const CityLayout& city);

}  // namespace content
