#pragma once
// The city seen from above as one picture, painted once from its layout: the ground, the
// roads with their crossings, the sidewalks, the park, the square and the buildings. The maps
// lay it on a plane under their cameras, so no city is drawn again for them.
#include <memory>

#include "content/city/CityLayout.h"
#include "engine/render/Texture.h"

namespace content {

struct CityMapPicture {
    std::shared_ptr<bm::Texture> texture;
    float halfExtent = 0.f;  // metres from the centre to an edge of the picture
};

// `pixels` along each side; the picture covers the city and a margin round it.
CityMapPicture paintCityMap(const CityLayout& city, int pixels = 1024);

}  // namespace content
